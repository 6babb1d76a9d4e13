#pragma once

// The window's logic as the window wires it, with the desktop and the disk played by fakes.

#include <gtest/gtest.h>

#include "shell/main_form.h"
#include "support/fake_file_system.h"
#include "support/fake_platform.h"

class FormFixture : public ::testing::Test {
 protected:
  FakePlatform platform;
  FakeFileSystem files;
  TForm1 form{platform, files, SystemPath("/home/user")};
};
