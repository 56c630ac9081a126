#pragma once
// A small HTTP server on the loopback interface for the update-check tests:
// it answers GET requests from a table of paths (status and body), or, when
// told to stall, accepts connections and never answers.  Never the internet.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pruebas {

class ServidorPrueba {
 public:
  ServidorPrueba() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int si = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &si, sizeof si);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd_, 16);
    socklen_t n = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
    puerto_ = ntohs(a.sin_port);
    hilo_ = std::thread([this] { atender(); });
  }
  ~ServidorPrueba() {
    parar_ = true;
    hilo_.join();
    for (int c : retenidas_) ::close(c);
    ::close(fd_);
  }

  // The address to configure ("http://127.0.0.1:port").
  std::string direccion() const { return "http://127.0.0.1:" + std::to_string(puerto_); }

  void poner(const std::string& ruta, const std::string& cuerpo, int estado = 200) {
    std::lock_guard<std::mutex> l(m_);
    ficheros_[ruta] = {estado, cuerpo};
  }
  // Connections are accepted and never answered.
  void estancar() { estancado_ = true; }

  std::vector<std::string> pedidos() const {
    std::lock_guard<std::mutex> l(m_);
    return pedidos_;
  }

  // An address where nothing listens.
  static std::string direccionSinServidor() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    ::close(s);
    return "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port));
  }

 private:
  struct Fichero {
    int estado;
    std::string cuerpo;
  };

  void atender() {
    while (!parar_) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      const int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) continue;
      if (estancado_) {
        retenidas_.push_back(c);
        continue;
      }
      std::string pedido;
      char trozo[1024];
      while (pedido.find("\r\n\r\n") == std::string::npos) {
        pollfd q{c, POLLIN, 0};
        if (::poll(&q, 1, 1000) <= 0) break;
        const ssize_t n = ::read(c, trozo, sizeof trozo);
        if (n <= 0) break;
        pedido.append(trozo, static_cast<std::size_t>(n));
      }
      const auto a = pedido.find(' ');
      const auto b = pedido.find(' ', a + 1);
      const std::string ruta = a == std::string::npos ? "" : pedido.substr(a + 1, b - a - 1);
      Fichero f{404, "no"};
      {
        std::lock_guard<std::mutex> l(m_);
        pedidos_.push_back(ruta);
        if (auto it = ficheros_.find(ruta); it != ficheros_.end()) f = it->second;
      }
      const std::string respuesta = "HTTP/1.1 " + std::to_string(f.estado) +
                                    (f.estado == 200 ? " OK" : " Not Found") +
                                    "\r\nContent-Length: " + std::to_string(f.cuerpo.size()) +
                                    "\r\nConnection: close\r\n\r\n" + f.cuerpo;
      std::size_t hecho = 0;
      while (hecho < respuesta.size()) {
        const ssize_t w = ::write(c, respuesta.data() + hecho, respuesta.size() - hecho);
        if (w <= 0) break;
        hecho += static_cast<std::size_t>(w);
      }
      ::close(c);
    }
  }

  int fd_ = -1;
  int puerto_ = 0;
  std::atomic<bool> parar_{false};
  std::atomic<bool> estancado_{false};
  std::vector<int> retenidas_;
  mutable std::mutex m_;
  std::map<std::string, Fichero> ficheros_;
  std::vector<std::string> pedidos_;
  std::thread hilo_;
};

}  // namespace pruebas
