#pragma once

namespace engine {

// Where the lines of a text sit inside its box.
enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

}  // namespace engine
