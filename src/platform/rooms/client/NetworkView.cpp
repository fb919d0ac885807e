/*
 * Ties a handler's registration to this object's lifetime and forwards every query and call with
 * the view id; the service is held by reference, so it must outlive the view.
 */
#include "platform/rooms/client/NetworkView.h"

namespace rooms {

NetworkView::NetworkView(RoomService& service, int viewId, NetworkViewHandler* handler)
    : service_(service), viewId_(viewId) {
  service_.registerView(viewId_, handler);
}

NetworkView::~NetworkView() { service_.unregisterView(viewId_); }

int NetworkView::ownerActor() const { return service_.ownerOf(viewId_); }
bool NetworkView::isMine() const { return service_.isMine(viewId_); }

bool NetworkView::remoteCall(std::string_view method, Target target, const Arguments& args) {
  return service_.remoteCall(viewId_, method, target, args);
}

}  // namespace rooms
