#pragma once
// Cross-domain policy files are a web-player notion: this runtime reads
// local files only, so a request is logged and nothing more.
#include <string>

namespace ql {

void requestPolicyFile(const std::string& name);

}  // namespace ql
