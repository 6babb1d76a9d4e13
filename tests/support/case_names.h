#pragma once

// Names for the cases of parameterised suites. CTest lists every case by its name, so a name says
// what the case checks and stays the same from one build to the next.

#include <string>
#include <string_view>

// text in letters and digits only, as a test name must be: " 5,0" is "Blank5Comma0", "" is "Empty".
std::string Spelled(std::string_view text);
