#pragma once

#include <cstddef>
#include <string>

namespace desktop {

// Which more-games links the desktop build hands to the system's opener: an
// http or https URL with a host (its first character a letter or a digit),
// of at most kMaxLength characters, each a letter, a digit or one of
// - . _ ~ : / ? # @ + , = %. That leaves out
// control characters, blanks and everything else a shell acts on (; & | ` $
// ' " ( ) < > \ * [ ] ! and the like). The opener is started without a shell
// anyway; refusing these as well keeps a link made to look like a command
// from reaching any program that might pass it on to one. A query joined
// with & has to be written %26 to pass.
class WebLinkRule {
public:
    static constexpr std::size_t kMaxLength = 2048;

    // False with the reason when the link is refused.
    static bool isOpenable(const std::string& link, std::string& reason);
};

}  // namespace desktop
