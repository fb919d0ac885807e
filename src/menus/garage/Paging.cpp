/*
 * Only records what a press asks for; the strip itself is moved by the code that reads these
 * fields.
 */
#include "menus/garage/Paging.h"

namespace menus {

void Paging::pageForward() {
  IsMove = true;
  direction = -moveStep;
  target -= pageWidth;
}

void Paging::pageBack() {
  IsMovePrevious = true;
  direction = moveStep;
  target += pageWidth;
}

void Paging::stopPaging() {
  IsMove = false;
  IsMovePrevious = false;
  target = 0.0f;
}

}  // namespace menus
