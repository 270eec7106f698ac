/*
 * Connects player data to the progress managers through callbacks that look up the manager at each
 * call, so they can be set before one exists.
 */
#include "playerdata/progress/progress_hooks.h"

#include "playerdata/progress/energy_mgr.h"
#include "playerdata/progress/server_time_mgr.h"
#include "playerdata/progress/task_mgr.h"

namespace playerdata {

void AddProgressHooks(PlayerDataHooks& hooks) {
    hooks.diamondsSpent = [](int spent) {
        if (TaskMgr* tasks = TaskMgr::current()) tasks->UpdateProcess(TaskID::Use_Some_Diamond, spent);
    };
    // With no manager there is no clock to reset, and the kept count is written directly.
    hooks.loggedOut = [](int keptEnergy) {
        if (EnergyMgr* energy = EnergyMgr::Instance())
            energy->OnLogOut(keptEnergy);
        else
            UserDataMgr::Instance().SetUserEnergy(keptEnergy);
    };
    hooks.gameClockNow = [] { return GameClockNow(); };
}

}  // namespace playerdata
