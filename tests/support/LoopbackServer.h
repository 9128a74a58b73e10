/*
 * Runs an HTTP server on a thread of its own, on a free port of the loopback address, and records
 * each request before answering it. The test's thread and the handlers share the replies, the
 * requests seen and the hold flag under one mutex. Routes are registered before the thread starts.
 */
#pragma once

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

// Outside services on this machine, answering each route as the test tells them to.
class LoopbackServer {
public:
    struct Reply {
        int Code = 200;
        std::string Body;
    };
    // A method, a pattern of paths and the reply that it starts with.
    struct Route {
        std::string Method;
        std::string Pattern;
        Reply First;
    };
    struct Seen {
        std::string Method;
        std::string Target;
        httplib::Headers Headers;
        std::string Body;
    };

    explicit LoopbackServer(const std::vector<Route>& routes) {
        for (const Route& route : routes) {
            // Replies are kept by pattern alone, so a GET and a POST route of the same pattern
            // share one, the last listed.
            _replies[route.Pattern] = route.First;
            // The pattern is copied into the handler, which runs long after the caller's list of
            // routes may be gone.
            const auto answer = [this, pattern = route.Pattern](const httplib::Request& request,
                                                                httplib::Response& response) {
                Answer(pattern, request, response);
            };
            if (route.Method == "POST") {
                _server.Post(route.Pattern, answer);
            } else {
                _server.Get(route.Pattern, answer);
            }
        }
        // Binding before the thread starts settles the port, so Address() can be used as soon as
        // the constructor returns.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
    }

    ~LoopbackServer() {
        // Held answers go first: stopping with a handler still waiting would keep the join below
        // waiting for its time limit.
        Release();
        _server.stop();
        _thread.join();
    }

    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(_port); }

    // The reply of a route from now on.
    void Set(const std::string& pattern, int code, std::string body) {
        std::lock_guard lock(_mutex);
        _replies[pattern] = {code, std::move(body)};
    }
    // Every answer waits until the test lets it go.
    void Hold() {
        std::lock_guard lock(_mutex);
        _isHolding = true;
    }
    void Release() {
        std::lock_guard lock(_mutex);
        _isHolding = false;
        _released.notify_all();
    }

    std::vector<Seen> Requests() {
        std::lock_guard lock(_mutex);
        return _seen;
    }
    int Count(std::string_view method) {
        return CountIf([&](const Seen& request) { return request.Method == method; });
    }
    // Compares the whole target with its query, so "/a?x=1" does not count towards "/a".
    int CountTo(std::string_view target) {
        return CountIf([&](const Seen& request) { return request.Target == target; });
    }

private:
    template <class Test>
    int CountIf(Test test) {
        // Requests() takes the lock and returns a copy. Locking here as well would lock the same
        // mutex twice.
        const std::vector<Seen> seen = Requests();
        return static_cast<int>(std::count_if(seen.begin(), seen.end(), test));
    }

    void Answer(const std::string& pattern, const httplib::Request& request,
                httplib::Response& response) {
        std::unique_lock lock(_mutex);
        // Recorded before the wait, so a test can see a request whose answer is still held.
        _seen.push_back({request.method, request.target, request.headers, request.body});
        // Bounded, so a game that waited for the answer would be seen, not hang the test.
        _released.wait_for(lock, std::chrono::seconds(10), [this] { return !_isHolding; });
        // Looked up after the wait, so a Set made during a hold decides the held answer too.
        const Reply& reply = _replies[pattern];
        response.status = reply.Code;
        response.set_content(reply.Body, "application/json");
    }

    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    std::mutex _mutex;
    std::condition_variable _released;
    bool _isHolding = false;
    std::map<std::string, Reply> _replies;
    std::vector<Seen> _seen;
};
