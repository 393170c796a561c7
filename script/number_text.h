// "A text that reads as a number", one meaning for every reader in the package (the
// debug log's "%d", the list positions of an Enum's map form): a decimal number, whole
// or with a fraction or an exponent, with at most one sign and white space on either
// end. Hexadecimal, "inf" and "nan" are texts, not numbers. Read with std::from_chars,
// so the process locale plays no part.
#pragma once

#include <optional>
#include <string_view>

namespace coord {

struct NumberText {
  // The number's value when it is a whole number that long long holds: a whole number
  // written without a fraction or exponent is read digit for digit; any other is read
  // as a double.
  std::optional<long long> whole;
};

// No value when the text does not read as a number.
std::optional<NumberText> readNumberText(std::string_view text);

}  // namespace coord
