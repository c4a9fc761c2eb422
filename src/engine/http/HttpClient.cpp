/*
 * Send passes a request to Qt and returns a Pending at once, while an Exchange owned by the reply
 * follows it to its end. A bad address or an unusable authority file is refused before the network
 * is touched. The time-out and the size bound both end a reply through Abort, so Finish is the one
 * place where an Exchange keeps its promise.
 */
#include "engine/http/HttpClient.h"

#include "engine/storage/Files.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTimer>

namespace vc {
namespace {

/// Follows one reply to its end. It belongs to the reply and goes with it.
class Exchange : public QObject {
public:
    Exchange(QNetworkReply* reply, const HttpClient::Options& options, Promise<HttpResponse> promise)
        : QObject(reply), _reply(reply), _maxBytes(options.MaxAnswerBytes), _promise(std::move(promise)) {
        // Qt holds back at most one byte more than the bound, so a huge answer cannot pile up in
        // its buffer. With a bound of 1000, an answer of 1000 bytes passes and the 1001st byte
        // lets Read see the excess.
        reply->setReadBufferSize(static_cast<qint64>(_maxBytes) + 1);
        connect(reply, &QNetworkReply::readyRead, this, &Exchange::Read);
        connect(reply, &QNetworkReply::finished, this, &Exchange::Finish);
        // The timer starts once and is not renewed by arriving data; with `this` as its context it
        // dies with the Exchange.
        QTimer::singleShot(qRound(options.TimeoutSeconds * 1000), this, [this] { Abort("The request timed out."); });
    }

private:
    void Read() {
        _response.Body += _reply->read(static_cast<qint64>(_maxBytes) + 1).toStdString();
        if (_response.Body.size() <= _maxBytes) return;
        _response.Body.clear();
        Abort("The answer is too large.");
    }

    void Abort(std::string reason) {
        // The reason is stored first because abort() makes the reply finish, and Finish would
        // otherwise fill in Qt's own text.
        _response.Error = std::move(reason);
        _reply->abort();
    }

    void Finish() {
        _response.Code = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (_response.Error.empty()) _response.Error = DescribeFailure();
        // A 404 counts as arrived through its code. A time-out before any status has code 0 but
        // still counts, while an unknown host does not.
        _response.MayHaveArrived = _response.Code != 0 || !IsBeforeSending(_reply->error());
        _promise.Keep(_response);
        _reply->deleteLater();
    }

    // These end the exchange before a connection that could carry the request is made. A time-out or a connection
    // closed later may come after the host has read it all.
    static bool IsBeforeSending(QNetworkReply::NetworkError error) {
        return error == QNetworkReply::ConnectionRefusedError || error == QNetworkReply::HostNotFoundError ||
               error == QNetworkReply::SslHandshakeFailedError;
    }

    std::string DescribeFailure() const {
        // The status goes before Qt's error text. Redirects that are not followed end here too, so
        // a 302 is a failure.
        if (_response.Code >= 300) return "HTTP status " + std::to_string(_response.Code) + ".";
        return _reply->error() == QNetworkReply::NoError ? "" : _reply->errorString().toStdString();
    }

    QNetworkReply* _reply;
    std::size_t _maxBytes;
    Promise<HttpResponse> _promise;
    HttpResponse _response;
};

QNetworkRequest ToNetworkRequest(const HttpRequest& request) {
    QNetworkRequest result(QUrl(QString::fromStdString(request.Url)));
    for (const auto& [name, value] : request.Headers)
        result.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    result.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // A redirect would carry the credentials to wherever it points.
    if (result.hasRawHeader("Authorization") || !request.Body.empty())
        result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return result;
}

// A bundle of every authority there is holds a few hundred kilobytes.
constexpr std::size_t MaxAuthorityBytes = 4 << 20;

// The file is named in the user's settings, so it may be anything: only a plain file of a bounded size is read.
QList<QSslCertificate> AuthoritiesIn(const std::string& authorityFile, std::string& trouble) {
    std::string why;
    const auto pem = Files::Read(authorityFile, MaxAuthorityBytes, &why);
    auto authorities = pem ? QSslCertificate::fromData(QByteArray::fromStdString(*pem)) : QList<QSslCertificate>();
    if (pem && authorities.isEmpty()) why = "it holds no certificate";
    if (authorities.isEmpty())
        trouble = "No certificate can be read from " + authorityFile + ", since " + why +
                  "; it must be a plain file of at most " + std::to_string(MaxAuthorityBytes) + " bytes.";
    return authorities;
}

// Code stays 0 and MayHaveArrived false by default, which tells the caller that nothing was sent.
Pending<HttpResponse> Refuse(std::string reason) {
    return Pending<HttpResponse>::Done({.Error = std::move(reason)});
}

} // namespace

std::string HttpClient::AuthorityTrouble(const std::string& authorityFile) {
    std::string trouble;
    AuthoritiesIn(authorityFile, trouble);
    return trouble;
}

HttpClient::HttpClient(Options options) : _options(std::move(options)) {}

// Defined here because deleting the manager needs its complete type, which the header only
// declares.
HttpClient::~HttpClient() = default;

Pending<HttpResponse> HttpClient::Send(const HttpRequest& request) {
    if (!request.Url.starts_with("https://")) return Refuse("No https address is set for this service.");
    auto networkRequest = ToNetworkRequest(request);
    if (!_options.ExtraAuthorityFile.empty()) {
        std::string trouble;
        // Read again for each request, so a changed file counts from the next one on.
        const auto authorities = AuthoritiesIn(_options.ExtraAuthorityFile, trouble);
        if (authorities.isEmpty()) return Refuse(trouble);
        static const auto systemAuthorities = QSslConfiguration::systemCaCertificates();
        auto tls = networkRequest.sslConfiguration();
        // This call replaces the whole list, so the system's authorities have to be put back
        // beside the extra ones.
        tls.setCaCertificates(systemAuthorities + authorities);
        networkRequest.setSslConfiguration(tls);
    }

    if (!_network) _network = std::make_unique<QNetworkAccessManager>();
    // A GET goes out without its Body, though a Body that is set still turns redirects off in
    // ToNetworkRequest.
    auto* reply = request.Method == "GET"
                      ? _network->get(networkRequest)
                      : _network->sendCustomRequest(networkRequest, QByteArray::fromStdString(request.Method),
                                                    QByteArray::fromStdString(request.Body));
    Promise<HttpResponse> promise;
    // The reply is the parent and deletes the Exchange, so no pointer is kept here.
    new Exchange(reply, _options, promise);
    return promise.GetPending();
}

} // namespace vc
