#pragma once

#include "engine/core/Dictionary.h"
#include "engine/scene/Operation.h"

namespace ostrel {

struct HttpOptions {
    Dictionary<std::string, std::string> headers;
    double timeoutSeconds = 30;
};

/// One exchange with a web server, on a thread of its own. A routine can `co_await` it, and dropping it aborts it.
/// Only http and https addresses are fetched, certificates are checked, and a secure address never redirects to a
/// plain one.
class HttpRequest final : public Operation {
public:
    static bool IsWebAddress(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }

    static Ref<HttpRequest> Get(std::string url, HttpOptions options = {});
    static Ref<HttpRequest> Post(std::string url, std::string body, HttpOptions options = {});

    HttpRequest(std::string url, std::optional<std::string> postBody, HttpOptions options);
    ~HttpRequest() override;

    bool IsDone() const override;

    // These read as empty, 0 or false until it is done.
    /// No complete answer came.
    bool IsNetworkError() const { return !Result().networkError.empty(); }
    /// The answer's status is 400 or above.
    bool IsHttpError() const;
    bool Failed() const { return IsNetworkError() || IsHttpError(); }
    /// Describes either error.
    std::string Error() const;
    int Status() const { return Result().status; }
    const std::string& Body() const { return Result().body; }

private:
    class Transfer;

    struct Outcome {
        int status = 0;
        std::string body;
        std::string networkError;
    };

    const Outcome& Result() const;

    std::unique_ptr<Transfer> transfer;
};

} // namespace ostrel
