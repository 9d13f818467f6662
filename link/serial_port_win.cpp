// The programming cable on a Windows COM port, through the system's communications services:
// exclusive open of \\.\COMn, 9600 8N1 without flow control, DTR and RTS asserted, reads of
// what has arrived only, sends queued to the driver without waiting, and an event that wakes the
// window's event loop when a byte arrives, so the waits sleep between bytes. Where the driver
// cannot signal arrivals (Wine's ports on a pseudo-terminal) a 1 ms tick wakes the loop instead.
#include <windows.h>

#include <QTimer>
#include <QWinEventNotifier>
#include <deque>

#include "link/serial_port.h"

namespace tirel {

namespace {

constexpr DWORD kReceiveQueue = 4096;
constexpr DWORD kTransmitQueue = 2048;

// A send handed to the driver: its bytes and its completion stay alive until it is done.
struct PendingSend {
  QByteArray bytes;
  OVERLAPPED ov{};
};

std::wstring device_path(const QString& device) {
  if (device.startsWith(QLatin1String("\\\\.\\"))) return device.toStdWString();
  return L"\\\\.\\" + device.toStdWString();
}

// A pseudo-terminal behind Wine, and some adapters, have no modem lines and say so; the
// bytes still pass, so that is no failure.
bool line_refused_harmlessly(DWORD error) { return error == ERROR_NOT_SUPPORTED || error == ERROR_INVALID_PARAMETER; }

}  // namespace

struct SerialPort::Device {
  HANDLE handle = INVALID_HANDLE_VALUE;
  HANDLE claim = nullptr;  // our own claim on the port's name, which every copy of ours respects
  OVERLAPPED arrival{};  // the wait for "a byte has arrived"
  DWORD arrival_mask = 0;
  bool arrival_armed = false;
  std::unique_ptr<QWinEventNotifier> notifier;
  std::unique_ptr<QTimer> tick;  // wakes the loop where arrivals are not signalled
  std::deque<PendingSend> sends;

  ~Device() {
    if (handle != INVALID_HANDLE_VALUE) {
      PurgeComm(handle, PURGE_TXABORT | PURGE_RXABORT | PURGE_TXCLEAR | PURGE_RXCLEAR);
      CancelIo(handle);
      DWORD n = 0;
      for (PendingSend& s : sends) GetOverlappedResult(handle, &s.ov, &n, TRUE);
      if (arrival_armed) GetOverlappedResult(handle, &arrival, &n, TRUE);
      CloseHandle(handle);
    }
    // The notifier may be the very object whose signal is being handled: it goes later.
    if (notifier) {
      notifier->setEnabled(false);
      notifier.release()->deleteLater();
    }
    if (tick) tick.release()->deleteLater();
    for (PendingSend& s : sends) CloseHandle(s.ov.hEvent);
    if (arrival.hEvent) CloseHandle(arrival.hEvent);
    if (claim) CloseHandle(claim);
  }

  // Falls back to waking the loop every millisecond, as long as the port is open.
  void tick_instead() {
    if (notifier) notifier->setEnabled(false);
    if (tick) return;
    tick = std::make_unique<QTimer>();
    tick->setTimerType(Qt::PreciseTimer);
    tick->start(1);
  }

  // Asks to be told of the next arriving byte. False when the driver cannot tell.
  bool arm_arrival() {
    ResetEvent(arrival.hEvent);
    arrival_mask = 0;
    if (WaitCommEvent(handle, &arrival_mask, &arrival)) {
      SetEvent(arrival.hEvent);  // already there: wake the loop all the same
      arrival_armed = false;
      return true;
    }
    if (GetLastError() == ERROR_IO_PENDING) {
      arrival_armed = true;
      return true;
    }
    arrival_armed = false;
    return false;
  }

  // Forgets the sends the driver has finished with, whether they went out or failed.
  void collect_sends() {
    DWORD n = 0;
    while (!sends.empty() &&
           (GetOverlappedResult(handle, &sends.front().ov, &n, FALSE) || GetLastError() != ERROR_IO_INCOMPLETE)) {
      CloseHandle(sends.front().ov.hEvent);
      sends.pop_front();
    }
  }
};

SerialPort::SerialPort() = default;

SerialPort::~SerialPort() { close(); }

bool SerialPort::set_device(const QString& device) {
  if (dev_) return false;
  device_ = device;
  return true;
}

bool SerialPort::open() {
  lost_ = false;
  refused_ = false;
  missing_ = device_.isEmpty();
  if (dev_ || device_.isEmpty()) return false;
  auto dev = std::make_unique<Device>();
  // No sharing: a port another program holds is refused, and so is a second open of ours.
  dev->handle = CreateFileW(device_path(device_).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                            FILE_FLAG_OVERLAPPED, nullptr);
  if (dev->handle == INVALID_HANDLE_VALUE) {
    // No such port (a cable unplugged, a wrong number); a port in use is no missing one.
    const DWORD error = GetLastError();
    missing_ = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    return false;
  }
  if (GetFileType(dev->handle) != FILE_TYPE_CHAR) return false;  // a file named like a port
  // The system refuses a port another program holds; not every driver does (Wine's), so the
  // copies of this program also keep out of each other's way by the port's name.
  QString port_name = device_.toUpper();
  if (port_name.startsWith(QLatin1String("\\\\.\\"))) port_name = port_name.mid(4);
  dev->claim = CreateMutexW(nullptr, FALSE, (L"Local\\tirel12-port-" + port_name.toStdWString()).c_str());
  if (!dev->claim || GetLastError() == ERROR_ALREADY_EXISTS) return false;

  SetupComm(dev->handle, kReceiveQueue, kTransmitQueue);
  DCB dcb{};
  dcb.DCBlength = sizeof dcb;
  if (!GetCommState(dev->handle, &dcb)) return false;
  dcb.BaudRate = CBR_9600;
  dcb.ByteSize = 8;
  dcb.Parity = NOPARITY;
  dcb.StopBits = ONESTOPBIT;
  dcb.fBinary = TRUE;
  dcb.fParity = FALSE;
  dcb.fOutxCtsFlow = FALSE;
  dcb.fOutxDsrFlow = FALSE;
  dcb.fDsrSensitivity = FALSE;
  dcb.fTXContinueOnXoff = TRUE;
  dcb.fOutX = FALSE;
  dcb.fInX = FALSE;
  dcb.fErrorChar = FALSE;
  dcb.fNull = FALSE;
  dcb.fAbortOnError = FALSE;
  dcb.fDtrControl = DTR_CONTROL_ENABLE;
  dcb.fRtsControl = RTS_CONTROL_ENABLE;
  if (!SetCommState(dev->handle, &dcb)) {
    if (!line_refused_harmlessly(GetLastError())) return false;
    // The lines could not be set with the rest: the rest alone, then each line on its own.
    dcb.fDtrControl = DTR_CONTROL_DISABLE;
    dcb.fRtsControl = RTS_CONTROL_DISABLE;
    if (!SetCommState(dev->handle, &dcb)) return false;
    EscapeCommFunction(dev->handle, SETDTR);
    EscapeCommFunction(dev->handle, SETRTS);
  }
  // Reads return at once with what has arrived; a send may take as long as its bytes need and
  // two seconds more before it counts as failed.
  COMMTIMEOUTS t{};
  t.ReadIntervalTimeout = MAXDWORD;
  t.WriteTotalTimeoutMultiplier = 2;
  t.WriteTotalTimeoutConstant = 2000;
  if (!SetCommTimeouts(dev->handle, &t)) return false;
  if (!SetCommMask(dev->handle, EV_RXCHAR)) return false;

  dev->arrival.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (!dev->arrival.hEvent) return false;
  dev->notifier = std::make_unique<QWinEventNotifier>(dev->arrival.hEvent);
  Device* d = dev.get();
  QObject::connect(dev->notifier.get(), &QWinEventNotifier::activated, [this, d] {
    if (dev_.get() != d) return;
    DWORD n = 0;
    if (d->arrival_armed && !GetOverlappedResult(d->handle, &d->arrival, &n, FALSE)) {
      if (GetLastError() == ERROR_IO_INCOMPLETE) return;
      // The driver cannot tell of arrivals; a pulled cable shows in the next read.
      d->arrival_armed = false;
      d->tick_instead();
      return;
    }
    if (!d->arm_arrival()) d->tick_instead();
  });
  if (!dev->arm_arrival()) dev->tick_instead();
  dev_ = std::move(dev);
  return true;
}

// The device went away during an exchange (cable pulled): the port closes and says so.
void SerialPort::drop_device() {
  lost_ = true;
  dev_.reset();
}

void SerialPort::close() { dev_.reset(); }

bool SerialPort::is_open() const { return dev_ != nullptr; }

void SerialPort::purge() {
  if (!dev_) return;
  PurgeComm(dev_->handle, PURGE_TXABORT | PURGE_RXABORT | PURGE_TXCLEAR | PURGE_RXCLEAR);
  DWORD n = 0;
  for (PendingSend& s : dev_->sends) {
    GetOverlappedResult(dev_->handle, &s.ov, &n, TRUE);
    CloseHandle(s.ov.hEvent);
  }
  dev_->sends.clear();
}

bool SerialPort::send(const QByteArray& bytes) {
  if (!dev_) return false;
  dev_->collect_sends();
  if (bytes.isEmpty()) return true;
  PendingSend& s = dev_->sends.emplace_back();
  s.bytes = bytes;
  s.ov.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  DWORD n = 0;
  if (s.ov.hEvent && (WriteFile(dev_->handle, s.bytes.constData(), static_cast<DWORD>(s.bytes.size()), &n, &s.ov) ||
                      GetLastError() == ERROR_IO_PENDING))
    return true;
  if (s.ov.hEvent) CloseHandle(s.ov.hEvent);
  dev_->sends.pop_back();
  return false;
}

bool SerialPort::read_byte(std::uint8_t& out) {
  if (!dev_) return false;
  // Only what has arrived is read, so the read never waits, whatever the driver makes of the
  // time-outs of an overlapped read. A port that cannot say is gone (the cable was pulled).
  DWORD errors = 0;
  COMSTAT status{};
  if (!ClearCommError(dev_->handle, &errors, &status)) {
    drop_device();
    return false;
  }
  if (status.cbInQue == 0) return false;
  OVERLAPPED ov{};
  ov.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (!ov.hEvent) return false;
  char c = 0;
  DWORD n = 0;
  bool ok = ReadFile(dev_->handle, &c, 1, &n, &ov);
  if (!ok && GetLastError() == ERROR_IO_PENDING) ok = GetOverlappedResult(dev_->handle, &ov, &n, TRUE);
  const DWORD error = ok ? 0 : GetLastError();
  CloseHandle(ov.hEvent);
  if (!ok) {
    if (error != ERROR_OPERATION_ABORTED) drop_device();
    return false;
  }
  if (n != 1) return false;
  out = static_cast<std::uint8_t>(c);
  return true;
}

}  // namespace tirel
