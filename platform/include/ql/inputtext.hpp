#pragma once
// Input text fields: a ql::TextField with input on, which the player types
// into. The runtime does the work: a press on the field focuses it (a press
// anywhere else takes the focus away), and Runtime::textInput and
// Runtime::key("Backspace") edit the focused field, within maxChars
// characters. The front end's text input and the replay driver's `type`
// and `key` actions call those. Scene files make them with input="1".
#include <string>

#include "ql/geometry.hpp"

namespace ql {

class Clip;
class TextField;

// Adds an empty input field at `box` (in parent's space) with a white box
// and a grey border; maxChars 0 means no limit. Bad arguments log one line
// and give nullptr.
TextField* makeInputField(Clip& parent, std::string name, Rect box, int maxChars = 0);

}  // namespace ql
