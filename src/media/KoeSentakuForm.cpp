#include "media/KoeSentakuForm.h"

namespace media {

KoeSentakuForm::KoeSentakuForm(platform::App& app)
    : Form(app), MMControl1(app.sound().createPlayer(QStringLiteral("KoeSentaku.MMControl1"))),
      MMControl2(app.sound().createPlayer(QStringLiteral("KoeSentaku.MMControl2"))),
      MMControl3(app.sound().createPlayer(QStringLiteral("KoeSentaku.MMControl3"))) {}

} // namespace media
