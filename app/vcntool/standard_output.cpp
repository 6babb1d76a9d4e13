/*
 * Both functions rest on a single flush check; FinishOutput only maps its result onto an exit
 * code.
 */
#include "standard_output.h"

#include <iostream>

#include "exit_codes.h"

bool FlushOutput() {
  if (std::cout.flush()) return true;
  std::cerr << "vcntool: could not write the output.\n";
  return false;
}

int FinishOutput() {
  return FlushOutput() ? kExitOk : kExitNotWritten;
}
