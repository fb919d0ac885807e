#pragma once
// The paging state of a sliding strip: which way it is paging, the step per move and the target x.
// A press moves the target one page (145 units) and sets the step (140 units per second of
// speed), so a strip stepped at 0.02 s with speed 5 moves 14 units a step and stops at the first
// step past its target.
namespace menus {

struct Paging {
  static constexpr float pageWidth = 145.0f;
  static constexpr float moveStep = 140.0f;

  float target = 0.0f;
  float direction = 0.0f;
  bool IsMove = false;          // paging forward
  bool IsMovePrevious = false;  // paging back
  float speed = 5.0f;

  void pageForward();
  void pageBack();
  void stopPaging();
};

}  // namespace menus
