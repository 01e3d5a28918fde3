#include "appearance/PictureResources.h"

#include "platform/Files.h"

namespace {

// The one loading path behind every accessor. It runs only while `pic` is
// empty; a failure at any step leaves it empty so the next call tries again.
// A missing item gives its caller no picture, which every backdrop and paint
// path treats as "show nothing".
plat::PicturePtr loadInto(plat::PicturePtr& pic, const char* fileName)
{
    const QString folder = plat::files::resourcesFolder();
    if (folder.isEmpty())
        return nullptr;
    const QString item = plat::files::childOf(folder, QString::fromLatin1(fileName), Qt::CaseSensitive);
    if (item.isEmpty())
        return nullptr;
    pic = plat::Picture::open(item);
    return pic;
}

} // namespace

// Once loaded, a call is a test of the slot and a copy of the reference: the
// paint handlers call these several times per paint.
#define TARVENOR_DEFINE_PICTURE(accessor, file)          \
    plat::PicturePtr accessor()                          \
    {                                                    \
        static plat::PicturePtr pic;                     \
        return pic ? pic : loadInto(pic, file);          \
    }
TARVENOR_PICTURE_RESOURCES(TARVENOR_DEFINE_PICTURE)
#undef TARVENOR_DEFINE_PICTURE
