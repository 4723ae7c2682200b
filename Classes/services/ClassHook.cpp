/*
 * Passes the stored class name to myGameMgr when a hook is made or destroyed.
 */
#include "services/ClassHook.h"

#include "services/myGameMgr.h"

namespace floe {

ClassHook::ClassHook(const char* className) : className_(className) {
    myGameMgr::construct(className_);
}

ClassHook::~ClassHook() {
    myGameMgr::destruct(className_);
}

}  // namespace floe
