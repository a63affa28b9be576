/*
 * Answers a policy file request with a debug log line only.
 */
#include "ql/policy.hpp"

#include "ql/log.hpp"

namespace ql {

void requestPolicyFile(const std::string& name) {
    logDebug("security: policy file " + escapeForLog(name) + " requested; nothing to load");
}

}  // namespace ql
