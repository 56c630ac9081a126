#pragma once
// Downloads of the programs (the update check): one address over HTTP or
// HTTPS into an open file, with connect and total timeouts, a size bound and
// a cancel flag that ends the transfer.  Nothing else than http and https is
// spoken, and redirections are not followed.
#include <atomic>
#include <cstddef>
#include <string>

namespace plataforma {

struct TiemposDescarga {
  long conexionMs = 4000;  // to connect
  long totalMs = 8000;     // the whole transfer
};

enum class EstadoDescarga {
  Bien,        // the server sent the file (cut at the bound when larger)
  SinFichero,  // the server answered with an error status (no such file)
  Error,       // no connection, a timeout, a transfer error
  Cancelada,   // the cancel flag was raised
};

struct ResultadoDescarga {
  EstadoDescarga estado = EstadoDescarga::Error;
  long codigoHttp = 0;
  bool cortada = false;  // the file was larger than the bound
  std::string error;
};

// Downloads `direccion` into the file descriptor `fd` (written from its
// current position), at most `limite` bytes.  `cancelar` (may be null) is
// polled during the transfer.  Blocks the calling thread.
ResultadoDescarga descargar(const std::string& direccion, int fd, std::size_t limite,
                            const TiemposDescarga& tiempos, const std::atomic<bool>* cancelar);

} // namespace plataforma
