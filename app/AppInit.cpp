#include "app/AppInit.h"

namespace AppInit {

bool Main()
{
    return false;
}

bool AddUser()
{
    return false;
}

void AddUserComment(int32_t, const QString&)
{
}

} // namespace AppInit
