#include "ui/single_instance.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>

#include <optional>
#include <string>

#include "state/state_location.h"

namespace orvel {

namespace {

// The name of the program's metadata; the object path follows from it.
constexpr char kBusName[] = "org.example.orvel";
constexpr char kObjectPath[] = "/org/example/orvel";
constexpr char kInterface[] = "org.freedesktop.Application";
// ActivateAction's action that computes its one parameter, a string.
constexpr char kComputeAction[] = "compute";
// Keys of platform_data. The display and the state file are Orvel's own: a user bus may span two
// logins, and a copy with a state file of its own (a build tried beside the installed program)
// keeps a window of its own.
constexpr char kStartupIdKey[] = "desktop-startup-id";
constexpr char kActivationTokenKey[] = "activation-token";
constexpr char kDisplayKey[] = "org.example.orvel.display";
constexpr char kStateFileKey[] = "org.example.orvel.state-file";
constexpr char kOtherWindowError[] = "org.example.orvel.Error.OtherWindow";
// A running Orvel answers at once, or once it has finished starting; one that does not answer
// in this time is taken for hung, and a window of its own is shown.
constexpr int kAnswerTimeoutMs = 5000;

QVariantMap PlatformData(const LaunchRequest& request, const QByteArray& display) {
    QVariantMap data;
    if (!request.startupId.empty()) data.insert(kStartupIdKey, QString::fromStdString(request.startupId));
    if (!request.activationToken.empty()) {
        data.insert(kActivationTokenKey, QString::fromStdString(request.activationToken));
    }
    data.insert(kDisplayKey, QString::fromUtf8(display));
    data.insert(kStateFileKey, QString::fromStdString(StateFilePath()));
    return data;
}

LaunchRequest RequestOf(const QVariantMap& platformData) {
    LaunchRequest request;
    request.startupId = platformData.value(kStartupIdKey).toString().toStdString();
    request.activationToken = platformData.value(kActivationTokenKey).toString().toStdString();
    return request;
}

// Whether a start with platformData asks for this process's window: the same display and state
// file, as far as it says.
bool AsksForThisWindow(const QVariantMap& platformData, const QByteArray& display) {
    const QVariant theirDisplay = platformData.value(kDisplayKey);
    const QVariant theirStateFile = platformData.value(kStateFileKey);
    return (!theirDisplay.isValid() || theirDisplay.toString().toUtf8() == display) &&
           (!theirStateFile.isValid() || theirStateFile.toString() == QString::fromStdString(StateFilePath()));
}

QDBusMessage CallOf(const LaunchRequest& request, const QByteArray& display) {
    QDBusMessage call;
    if (request.expression) {
        call = QDBusMessage::createMethodCall(kBusName, kObjectPath, kInterface, QStringLiteral("ActivateAction"));
        call << QString::fromLatin1(kComputeAction) << QVariantList{QString::fromStdU16String(*request.expression)}
             << PlatformData(request, display);
    } else {
        call = QDBusMessage::createMethodCall(kBusName, kObjectPath, kInterface, QStringLiteral("Activate"));
        call << PlatformData(request, display);
    }
    // Only a running Orvel may answer; the bus must not start one.
    call.setAutoStartService(false);
    return call;
}

bool NobodyOwnsTheName(const QDBusMessage& reply) {
    const QString error = reply.errorName();
    return error == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
           error == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
}

}  // namespace

// org.freedesktop.Application of the running Orvel.
class ApplicationAdaptor : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    explicit ApplicationAdaptor(QByteArray display) : display_(std::move(display)) {}

    void Serve(LaunchTarget& target) {
        target_ = &target;
        if (pending_) target.Summon(*std::exchange(pending_, std::nullopt));
    }

public slots:
    void Activate(const QVariantMap& platformData) { Take(platformData, std::nullopt); }

    void ActivateAction(const QString& action, const QVariantList& parameter, const QVariantMap& platformData) {
        if (action != QLatin1String(kComputeAction) || parameter.size() != 1 ||
            parameter.front().typeId() != QMetaType::QString) {
            sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("the one action is compute(s expression)"));
            return;
        }
        Take(platformData, parameter.front().toString().toStdU16String());
    }

private:
    void Take(const QVariantMap& platformData, const std::optional<std::u16string>& expression) {
        // The other start then shows a window of its own.
        if (!AsksForThisWindow(platformData, display_)) {
            sendErrorReply(QString::fromLatin1(kOtherWindowError),
                           QStringLiteral("Orvel runs on another display or with another state file"));
            return;
        }
        LaunchRequest request = RequestOf(platformData);
        request.expression = expression;
        if (target_) {
            target_->Summon(request);
        } else {
            pending_ = request;
        }
    }

    QByteArray display_;
    LaunchTarget* target_ = nullptr;
    std::optional<LaunchRequest> pending_;
};

SingleInstance::SingleInstance(const LaunchRequest& request, const QByteArray& display) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    adaptor_ = std::make_unique<ApplicationAdaptor>(display);
    bus.registerObject(kObjectPath, adaptor_.get(), QDBusConnection::ExportAllSlots);
    // The first start, the usual one, takes the name in one round trip. A later one finds it taken
    // and asks its owner, who may have ended in between: then the name is free to take again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const auto claim = bus.interface()->registerService(kBusName, QDBusConnectionInterface::DontQueueService,
                                                            QDBusConnectionInterface::DontAllowReplacement);
        if (!claim.isValid()) return;
        if (claim.value() == QDBusConnectionInterface::ServiceRegistered) return;
        const QDBusMessage reply = bus.call(CallOf(request, display), QDBus::Block, kAnswerTimeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage) {
            handedOver_ = true;
            return;
        }
        if (!NobodyOwnsTheName(reply)) return;
    }
}

SingleInstance::~SingleInstance() = default;

void SingleInstance::Serve(LaunchTarget& target) {
    if (adaptor_) adaptor_->Serve(target);
}

}  // namespace orvel

#include "single_instance.moc"
