#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace net_test {

/// A tiny HTTP/1.1 server on 127.0.0.1 for the web client's tests: one thread, one connection at a time.
/// The handler gets the request path and returns the raw response bytes; it may stall (sleep while
/// `stopping` is false) to play a server that never answers. Every response should close the connection.
class LoopbackHttpServer {
public:
    using Handler = std::function<std::string(const std::string& path, const std::atomic<bool>& stopping)>;

    explicit LoopbackHttpServer(Handler handler) : handler_(std::move(handler)) {
        listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(listener_, 16) != 0) {
            ADD_FAILURE() << "cannot listen on 127.0.0.1";
            return;
        }
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }

    ~LoopbackHttpServer() {
        stopping_ = true;
        if (thread_.joinable()) thread_.join();
        if (listener_ >= 0) close(listener_);
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    /// Connections accepted so far.
    int connections() const { return connections_; }

    /// A complete response that closes the connection. `withLength` false leaves out Content-Length, so
    /// the body ends only when the connection does.
    static std::string Response(int code, const std::string& body, const std::string& extraHeaders = "",
                                bool withLength = true) {
        std::string head = "HTTP/1.1 " + std::to_string(code) + " X\r\nConnection: close\r\n" + extraHeaders;
        if (withLength) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
        return head + "\r\n" + body;
    }

private:
    void Serve() {
        while (!stopping_) {
            pollfd waiting{listener_, POLLIN, 0};
            if (poll(&waiting, 1, 20) <= 0) continue;
            const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) continue;
            ++connections_;
            const std::string path = ReadRequestPath(connection);
            const std::string response = handler_(path, stopping_);
            for (size_t sent = 0; sent < response.size();) {
                const ssize_t n =
                    send(connection, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<size_t>(n);
            }
            shutdown(connection, SHUT_WR);
            close(connection);
        }
    }

    std::string ReadRequestPath(int connection) {
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos && !stopping_) {
            pollfd readable{connection, POLLIN, 0};
            if (poll(&readable, 1, 20) <= 0) continue;
            const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<size_t>(n));
        }
        const size_t start = request.find(' ');
        const size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
        return end == std::string::npos ? "" : request.substr(start + 1, end - start - 1);
    }

    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> connections_{0};
    std::thread thread_;
};

} // namespace net_test
