/*
 * Builds an editable text field as a child of the given clip, or logs the reason and returns null
 * when the box is empty or the limit is negative.
 */
#include "ql/inputtext.hpp"

#include "ql/clip.hpp"
#include "ql/log.hpp"

namespace ql {

TextField* makeInputField(Clip& parent, std::string name, Rect box, int maxChars) {
    if (box.empty() || maxChars < 0) {
        logLine("input field '" + escapeForLog(name) + "': needs a non-empty box and a limit of 0 or more; not made");
        return nullptr;
    }
    auto f = std::make_shared<TextField>();
    f->name = std::move(name);
    f->x = box.x;
    f->y = box.y;
    f->w = box.w;
    f->h = box.h;
    f->input = true;
    f->mouseEnabled = true;  // a press is what focuses it
    f->maxChars = maxChars;
    f->background = Color::rgb(0xffffff);
    f->border = Color::rgb(0x808080);
    // The shared handle moves into addChild, so the caller's plain pointer does not keep the field
    // alive.
    return static_cast<TextField*>(parent.addChild(std::move(f)));
}

}  // namespace ql
