/*
 * Fixes the floating-point environment before GoogleTest starts, so every test computes under it.
 */
#include <gtest/gtest.h>

#include "fpu_environment.h"

int main(int argc, char** argv) {
  buoyancy::SetProgramFloatingPointEnvironment();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
