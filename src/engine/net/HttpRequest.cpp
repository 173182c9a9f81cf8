/*
 * Runs each web request through libcurl on its own thread. `Transfer` owns the handles and the
 * thread; `Run` drives the exchange, fills `outcome` and sets `done` last. The request itself only
 * looks at `done`, and shows an empty outcome until then. Destroying it stops the thread and waits
 * for it.
 */
#include "engine/net/HttpRequest.h"

#include <curl/curl.h>
#include <thread>

namespace ostrel {

namespace {

constexpr int firstErrorStatus = 400;
constexpr size_t largestBody = 64 << 20;
constexpr long mostRedirects = 8;
constexpr int pollMilliseconds = 1000;

// Called by libcurl for each part of the body that arrives. Returning less than `count` makes the
// transfer fail, so a body over 64 MiB ends as a network error and not as a shortened answer.
size_t Append(char* bytes, size_t, size_t count, void* destination) {
    std::string& body = *static_cast<std::string*>(destination);
    if (body.size() + count > largestBody) {
        return 0;
    }
    body.append(bytes, count);
    return count;
}

} // namespace

/// All that the thread touches. `outcome` is the thread's until `done` is set.
class HttpRequest::Transfer {
public:
    Transfer(const std::string& url, const std::optional<std::string>& postBody, const HttpOptions& options) {
        // A static is initialised once even when several threads get here together, so libcurl is
        // set up a single time.
        [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        easy = curl_easy_init();
        multi = curl_multi_init();
        for (const auto& [name, value] : options.headers) {
            headers = curl_slist_append(headers, (name + ": " + value).c_str());
        }
        // Comes after the loop, because libcurl is handed the finished list and does not copy it.
        Configure(url, options);
        if (postBody) {
            // The size has to be set first: the next option copies that many bytes, and would
            // otherwise stop at the first zero byte. The copy lets the caller's body go.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody->size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, postBody->data());
        }
        // Started last, since `Run` uses the handles at once.
        thread = std::thread(&Transfer::Run, this);
    }

    Transfer(const Transfer&) = delete;

    ~Transfer() {
        // The flag is set before the wakeup, so the thread finds it when its poll returns. Only
        // after the join may the handles go, and the header list goes after the handle that points
        // to it.
        aborted = true;
        curl_multi_wakeup(multi);
        thread.join();
        curl_multi_cleanup(multi);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    Outcome outcome;
    std::atomic<bool> done = false;

private:
    void Configure(const std::string& url, const HttpOptions& options) {
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("http:") ? "http,https" : "https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, mostRedirects);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps libcurl from using signals for timeouts, which would not suit a program with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Milliseconds, so 30 becomes 30000. To libcurl, 0 means no limit.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeoutSeconds * 1000));
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Append);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &outcome.body);
    }

    void Run() {
        curl_multi_add_handle(multi, easy);
        int running = 0;
        while (!aborted && curl_multi_perform(multi, &running) == CURLM_OK && running > 0) {
            curl_multi_poll(multi, nullptr, 0, pollMilliseconds, nullptr);
        }

        int unread = 0;
        const CURLMsg* message = curl_multi_info_read(multi, &unread);
        // There is no message when the loop was left before the transfer finished; that is
        // reported as aborted.
        const CURLcode code = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
        if (code == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            outcome.status = static_cast<int>(status);
        } else {
            // Replaces the whole outcome, so a part of the body that had already come is dropped
            // and the status is 0.
            outcome = {.networkError = curl_easy_strerror(code)};
        }
        curl_multi_remove_handle(multi, easy);
        done = true;
    }

    CURL* easy = nullptr;
    CURLM* multi = nullptr;
    curl_slist* headers = nullptr;
    std::atomic<bool> aborted = false;
    std::thread thread;
};

Ref<HttpRequest> HttpRequest::Get(std::string url, HttpOptions options) {
    return New<HttpRequest>(std::move(url), std::nullopt, std::move(options));
}

Ref<HttpRequest> HttpRequest::Post(std::string url, std::string body, HttpOptions options) {
    return New<HttpRequest>(std::move(url), std::move(body), std::move(options));
}

HttpRequest::HttpRequest(std::string url, std::optional<std::string> postBody, HttpOptions options)
    : transfer(std::make_unique<Transfer>(url, postBody, options)) {}

// Defined here, where `Transfer` is complete, as `unique_ptr` needs that to delete it.
HttpRequest::~HttpRequest() = default;

bool HttpRequest::IsDone() const {
    return transfer->done;
}

bool HttpRequest::IsHttpError() const {
    return Status() >= firstErrorStatus;
}

std::string HttpRequest::Error() const {
    return IsHttpError() ? "HTTP " + std::to_string(Status()) : Result().networkError;
}

const HttpRequest::Outcome& HttpRequest::Result() const {
    static const Outcome pending;
    return IsDone() ? transfer->outcome : pending;
}

} // namespace ostrel
