#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace buoyancy {

// The words of a label's caption (UTF-8), the pieces between blanks, where its lines may
// break. A bracketed range such as "(> 0)" or "(0; 0.5)" is one word, whatever blanks it holds.
std::vector<std::string> CaptionWords(std::string_view caption);

// The caption laid out in lines no wider than `width` px as `widthOf` measures a line (px, in
// the label's font), broken only between its words (CaptionWords), each line as full as it can
// be; a word wider than `width` stands alone on its line. Joined with blanks, the lines give
// the caption back.
std::vector<std::string> CaptionLines(std::string_view caption, int width,
                                      const std::function<int(const std::string&)>& widthOf);

}  // namespace buoyancy
