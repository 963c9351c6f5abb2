#include "media/KoeSentakuForm.h"

namespace media {

KoeSentakuForm::KoeSentakuForm(platform::App& app)
    : forms::ToolForm(app, QStringLiteral("データの登録")),
      MMControl1(app.sound().createPlayer(QStringLiteral("KoeSentaku.MMControl1"))),
      MMControl2(app.sound().createPlayer(QStringLiteral("KoeSentaku.MMControl2"))),
      MMControl3(app.sound().createPlayer(QStringLiteral("KoeSentaku.MMControl3"))) {
    closeUnloads<KoeSentakuForm>();
}

} // namespace media
