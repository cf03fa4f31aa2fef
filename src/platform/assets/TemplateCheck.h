#pragma once

#include <string>
#include <vector>

namespace velmor {

/// Whether the game loads the file as a template of its own; the others are only pieces of those.
bool IsWholeTemplate(const std::string& file);

/// Loads every whole template of the scene's resources and checks it against the components on it: each child that a
/// view binds must be there, each method that a button calls must exist, and the picture that the bands beside a frame
/// draw from must carry its calm copy. Gives each fault as "file:line: problem",
/// at the element that asks for what is missing; a template that does not load gives its own error. The component
/// types of the templates must be registered.
std::vector<std::string> CheckTemplates();

}  // namespace velmor
