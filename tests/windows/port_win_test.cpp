// The Windows COM port against the simulated radio, which with_sim.sh starts on a Linux
// pseudo-terminal and maps as COM1 for Wine.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "link/exchanges.h"
#include "link/serial_port.h"
#include "link/waits.h"
#include "recording_progress.h"

namespace tirel {
namespace {

// TIREL_TEST_PORT overrides the port, which is COM1 by default.
QString radio_port() { return qEnvironmentVariable("TIREL_TEST_PORT", QStringLiteral("COM1")); }

TEST(WinPort, ReadsTheSimulatedRadioThroughTheCommunicationsServices) {
  SerialPort port;
  // The device is named before open; open then fails if it is absent or taken.
  ASSERT_TRUE(port.set_device(radio_port()));
  ASSERT_TRUE(port.open());
  LinkWaits waits;
  test::RecordingProgress progress;
  ReadBuffer rb;
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(read_radio(port, waits, progress, rb), ExchangeResult::ok);
  // Three seconds is far below what waiting out time-outs would take.
  EXPECT_LT(clock.elapsed(), 3000) << "each byte wakes the wait; none waits for a time-out";
  EXPECT_EQ(rb.answer, QByteArray("\x01\x02", 2)) << "band 1, model 2";
  EXPECT_FALSE(port.is_open()) << "the exchange closes the port";
}

TEST(WinPort, OpenIsExclusiveAndAnIdleReadReturnsAtOnce) {
  SerialPort first;
  ASSERT_TRUE(first.set_device(radio_port()));
  ASSERT_TRUE(first.open());
  EXPECT_FALSE(first.set_device(QStringLiteral("COM2"))) << "not while open";
  SerialPort second;
  second.set_device(radio_port());
  EXPECT_FALSE(second.open()) << "another holder of the port is refused";
  EXPECT_FALSE(second.is_open());
  // missing() tells a taken port from an absent one; the COM9 test below shows the opposite case.
  EXPECT_FALSE(second.missing()) << "the port is there, only taken";

  // Purge empties the buffers first, so the read sees no stale byte.
  first.purge();
  std::uint8_t byte = 0;
  QElapsedTimer clock;
  clock.start();
  EXPECT_FALSE(first.read_byte(byte)) << "the radio says nothing unasked";
  // The idle read must fail within 100 ms instead of waiting.
  EXPECT_LT(clock.elapsed(), 100);
  // Sending an empty array on an open port succeeds.
  EXPECT_TRUE(first.send(QByteArray()));
  first.close();
  EXPECT_FALSE(first.send(QByteArray("x"))) << "nothing is sent on a closed port";
  // The port refused to second earlier opens for it once first has closed.
  EXPECT_TRUE(second.open()) << "free again once closed";
}

TEST(WinPort, APortThatDoesNotExistDoesNotOpen) {
  SerialPort port;
  port.set_device(QStringLiteral("COM9"));
  EXPECT_FALSE(port.open());
  EXPECT_FALSE(port.is_open());
  // Here missing() is true, unlike the merely taken port above.
  EXPECT_TRUE(port.missing());
  std::uint8_t byte = 0;
  EXPECT_FALSE(port.read_byte(byte));
}

}  // namespace
}  // namespace tirel
