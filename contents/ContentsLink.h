#pragma once
// The contents window's side of the link the folders below it reach it by.
#include "drill/ContentsLink.h"

namespace contents {

std::unique_ptr<drill::ContentsLink> contentsWindowLink();

} // namespace contents
