#pragma once

// What the application object is told before the first window appears.
void ConfigureApplication();
