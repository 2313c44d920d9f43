#include "board.h"
namespace {
}  // namespace
