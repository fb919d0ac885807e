/*
 * Signs room tickets and checks what the reader makes of them. sampleClaims agrees with Expected
 * in application, region and time, so a test can spoil one thing and know which refusal to look
 * for. Time is passed in with the expectation, which keeps the results independent of the real
 * clock. Limits are tried from both sides: one byte over is refused at signing, and the longest
 * claims must still be readable.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/tickets/KeyText.h"
#include "platform/tickets/RoomTicket.h"

namespace tickets {
namespace {

constexpr std::int64_t Now = 1'800'000'000;

RoomTicketClaims sampleClaims() {
  RoomTicketClaims c;
  c.accountId = "A1B2C3";
  // Letters outside ASCII take several bytes each and must come back unchanged.
  c.displayName = "Speedy Ünï";
  c.appId = "racing";
  c.region = "eu";
  c.expiresAt = Now + 60;
  // Drawn anew at each call, so a test that compares claims must keep the ones it signed.
  c.nonce = newNonce();
  c.sessionKey.fill(7);
  return c;
}

const TicketExpectation Expected{"racing", "eu", Now};

TEST(RoomTicket, SignedClaimsComeBackWhole) {
  KeyPair keys = generateKeyPair();
  RoomTicketClaims claims = sampleClaims();
  std::string ticket = signTicket(claims, keys.secretKey);
  // The base64url alphabet without "=" padding.
  EXPECT_EQ(ticket.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
            std::string::npos);
  TicketCheck check = verifyTicket(ticket, keys.publicKey, Expected);
  ASSERT_TRUE(check);
  EXPECT_EQ(*check.claims, claims);
  // Takes no key, so it reads the claims without checking who signed them.
  EXPECT_EQ(readTicketClaims(ticket), claims);
}

// Flips one byte of the ticket's binary form.
std::string tampered(const std::string& ticket, std::size_t at) {
  auto bytes = *fromBase64Url(ticket);
  // Flipping one bit always changes the byte (0x41 becomes 0x61) and keeps the length, so the
  // ticket is still valid base64url.
  bytes[at] ^= 0x20;
  return toBase64Url(bytes);
}

TEST(RoomTicket, RefusalsNameTheirCause) {
  KeyPair keys = generateKeyPair(), other = generateKeyPair();
  // Applies the change before signing, so the signature is good and the refusal can only come from
  // the claim itself.
  auto signedWith = [](auto change, const SecretKey& key) {
    RoomTicketClaims c = sampleClaims();
    change(c);
    return signTicket(c, key);
  };
  auto unchanged = [](RoomTicketClaims&) {};
  std::string good = signedWith(unchanged, keys.secretKey);
  auto bytes = *fromBase64Url(good);
  struct Case {
    const char* what;
    std::string ticket;
    TicketRefusal refusal;
  };
  // Damage to the form is reported ahead of a bad signature: changing byte 0 gives Malformed,
  // while changing byte 3 leaves a readable ticket that only the signature gives away. A ticket is
  // good strictly before its expiry: with expiresAt equal to Now it is already expired.
  const Case cases[] = {
      {"empty", "", TicketRefusal::Malformed},
      {"not base64url", "abc$def", TicketRefusal::Malformed},
      {"padded base64", good + "=", TicketRefusal::Malformed},
      {"cut short", good.substr(0, good.size() - 4), TicketRefusal::Malformed},
      {"a byte too many", toBase64Url([&] { auto b = bytes; b.push_back(0); return b; }()), TicketRefusal::Malformed},
      {"another version", tampered(good, 0), TicketRefusal::Malformed},
      {"too long to read", std::string(MaxTicketChars + 1, 'A'), TicketRefusal::Malformed},
      {"claims changed after signing", tampered(good, 3), TicketRefusal::BadSignature},
      {"signature changed", tampered(good, bytes.size() - 1), TicketRefusal::BadSignature},
      {"signed by another key", signedWith(unchanged, other.secretKey), TicketRefusal::BadSignature},
      {"expired a second ago", signedWith([](auto& c) { c.expiresAt = Now - 1; }, keys.secretKey), TicketRefusal::Expired},
      {"expires this second", signedWith([](auto& c) { c.expiresAt = Now; }, keys.secretKey), TicketRefusal::Expired},
      {"another application", signedWith([](auto& c) { c.appId = "racing2"; }, keys.secretKey), TicketRefusal::WrongApplication},
      {"another region", signedWith([](auto& c) { c.region = "us"; }, keys.secretKey), TicketRefusal::WrongRegion},
  };
  // These checks do not stop the test, so one run shows every row that fails.
  for (const auto& c : cases) {
    TicketCheck check = verifyTicket(c.ticket, keys.publicKey, Expected);
    EXPECT_FALSE(check) << c.what;
    EXPECT_EQ(check.refusal, c.refusal) << c.what << ": " << toString(check.refusal);
  }
}

TEST(RoomTicket, SigningRefusesClaimsThatCannotBeRead) {
  KeyPair keys = generateKeyPair();
  RoomTicketClaims noAccount = sampleClaims();
  noAccount.accountId.clear();
  RoomTicketClaims longName = sampleClaims();
  // One byte over the limit; exactly MaxClaimBytes is accepted below.
  longName.displayName.assign(MaxClaimBytes + 1, 'x');
  EXPECT_THROW(signTicket(noAccount, keys.secretKey), std::invalid_argument);
  EXPECT_THROW(signTicket(longName, keys.secretKey), std::invalid_argument);
  RoomTicketClaims longest = sampleClaims();
  // All four texts are filled to the limit at once, through pointers so that the claims themselves
  // change.
  for (auto* text : {&longest.accountId, &longest.displayName, &longest.appId, &longest.region}) {
    text->assign(MaxClaimBytes, 'x');
  }
  std::string ticket = signTicket(longest, keys.secretKey);
  // Ties the two limits together: if MaxClaimBytes grew without MaxTicketChars, signing could
  // yield tickets that are refused as too long.
  EXPECT_LE(ticket.size(), MaxTicketChars);
  EXPECT_EQ(readTicketClaims(ticket), longest);
}

}  // namespace
}  // namespace tickets
