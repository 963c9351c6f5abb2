#pragma once

#include <QByteArray>
#include <QString>

namespace platform {
class App;
}

namespace chatbot {

// A page the bar's fetch brought, whole, into the learning notebook's text: read in the charset
// its answer or its own head declares. The program installs it as the fetch's page reader.
void takeFetchedPage(platform::App& app, const QByteArray& body, const QString& contentType);

// The collection after a page arrived: Zisyoka's tick hands over to the three stages of
// Zisyokasuru, each waiting for an empty balloon and a free mascot.
void Zisyoka_Timer(platform::App& app);
void Zisyokasuru_Timer(platform::App& app);

// The one request to our home page's access counter, running beside her; its answer is not
// used. Then her line. False when the request could not be made: nothing is said.
bool askAccessCounter(platform::App& app);

} // namespace chatbot
