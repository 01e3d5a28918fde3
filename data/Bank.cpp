#include "data/Bank.h"
#include "platform/Services.h"

namespace data {

bool connectBankQuietly(DatabasePtr& property)
{
    property = std::make_shared<Database>(bankPath());
    return property->Connect();
}

bool connectBank(DatabasePtr& property)
{
    if (connectBankQuietly(property))
        return true;
    plat::MsgBox(QString::fromLatin1(kCannotOpen));
    plat::Quit();
    return false;
}

} // namespace data
