/*
 * Plays out short duels on a fresh Board for each scenario to check two cards, a Gemini monster
 * and a spell. Each test places cards, scripts an activation or attack with the choices expected
 * along the way, runs it with Resolve, and then reads locations, Levels or further activation
 * offers. Cards that must not qualify are placed beside those that do, so a filter that is too
 * loose shows up as a wrong offer or result.
 */
#include "board.h"

namespace {

constexpr Passcode kGemini = 18993198;
constexpr Passcode kSpell = 25669282;

const Plain kGeminiPlain = {.type = TYPE_EFFECT | TYPE_GEMINI};
const Plain kMember = {.type = TYPE_EFFECT, .setcodes = {SET_CHEMICRITTER}};

// ---- The Gemini monster

TEST(Chemicritter, TheGeminiSummonsAGeminiAndSharesItsOriginalLevel) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kGemini);
  Card copy = board.Place(me, LOCATION_MZONE, kGemini);
  EXPECT_FALSE(board.CanActivate(card));  // not yet in its Gemini status
  card.EnableGeminiStatus();
  copy.EnableGeminiStatus();
  // Both field monsters start away from Level 6: this Gemini must follow the summoned monster from
  // 2 to 6, while the non-Gemini below must stay at 3.
  Card other = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_GEMINI, .level = 2});
  Card plain = board.Place(me, LOCATION_MZONE, {.level = 3});
  Card called = board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT | TYPE_GEMINI, .level = 6});
  // Not a Gemini, so it must not be a candidate for the summon from the hand.
  board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT, .level = 5});
  board.Activate(card).Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(card.GetLevel(), 6);
  EXPECT_EQ(other.GetLevel(), 6);
  EXPECT_EQ(called.GetLevel(), 6);
  EXPECT_EQ(plain.GetLevel(), 3);
  // A new Gemini in the hand and the zone freed below (five monsters stood on the field) leave the
  // turn limit as the reason for the refusal.
  board.Place(me, LOCATION_HAND, kGeminiPlain);
  Duel::SendtoGrave(plain, REASON_RULE);
  EXPECT_FALSE(board.CanActivate(copy));  // once per turn by name
  board.EndTurn().Resolve();
  // The shared Level lasts only for the turn, so the card is back at its own 4 rather than 6.
  EXPECT_EQ(card.GetLevel(), 4);
}

// ---- The spell

TEST(Chemicritter, TheSpellTradesAMemberForTwoOfDifferentNames) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  Card copy = board.Place(me, LOCATION_HAND, kSpell);
  Card paid = board.Place(me, LOCATION_MZONE, kMember);
  Card first = board.Place(me, LOCATION_DECK,
                           {.code = 1000001, .type = TYPE_EFFECT, .setcodes = {SET_CHEMICRITTER}});
  // It shares the code of the card above, so once that one is chosen only the member with another
  // name may still be offered.
  board.Place(me, LOCATION_DECK,
              {.code = 1000001, .type = TYPE_EFFECT, .setcodes = {SET_CHEMICRITTER}});
  Card second = board.Place(me, LOCATION_DECK, kMember);
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT});
  board.Activate(spell).Choose(first).Offering({second}).Resolve();
  EXPECT_TRUE(paid.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE) && second.IsLocation(LOCATION_MZONE));
  // The two summoned members can pay and the Deck is stocked again, so the second copy does not
  // fail for want of a cost or targets.
  board.Place(me, LOCATION_DECK, kMember);
  board.Place(me, LOCATION_DECK, kMember);
  EXPECT_FALSE(board.CanActivate(copy));  // one of this name per turn
}

TEST(Chemicritter, TheSpellNeedsAZoneAndTwoNames) {
  struct Case {
    const char* what;
    // Monsters placed besides the one that pays. With five main zones, 3 fillers and a paying
    // member there leave one zone free, and paying opens a second, enough for two summons; with 4
    // fillers paying opens just one.
    int fillers;
    bool second_name;
    bool offered;
    bool in_extra_zone;
  };
  // Paying from the Extra Monster Zone frees no main zone, so 3 fillers leave the two needed and 4
  // leave only one.
  const Plain extra_member = {.type = TYPE_FUSION | TYPE_EFFECT, .setcodes = {SET_CHEMICRITTER}};
  for (auto [what, fillers, second_name, offered, in_extra_zone] :
       {Case{"a free zone and two names", 3, true, true, false},
        {"no free zone", 4, true, false, false},
        {"one name only", 0, false, false, false},
        {"two free zones, paying from the Extra Monster Zone", 3, true, true, true},
        {"one free zone, paying from the Extra Monster Zone", 4, true, false, true}}) {
    SCOPED_TRACE(what);
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kSpell);
    if (in_extra_zone) {
      // Sequence 5 lies past the main zones, numbered 0 to 4; the check makes sure the setup
      // really put the member there.
      EXPECT_TRUE(board.Place(me, LOCATION_MZONE, extra_member, {.sequence = 5}).IsInExtraMZone());
    } else {
      board.Place(me, LOCATION_MZONE, kMember);
    }
    board.Fill(me, LOCATION_MZONE, fillers);
    Plain same = {.code = 1000001, .type = TYPE_EFFECT, .setcodes = {SET_CHEMICRITTER}};
    board.Place(me, LOCATION_DECK, same);
    board.Place(me, LOCATION_DECK, second_name ? kMember : same);
    EXPECT_EQ(board.CanActivate(spell), offered);
  }
}

TEST(Chemicritter, TheSpellRevivesABanishedGeminiInItsStatusOnADirectAttack) {
  Board board({.turn_player = opponent, .turn = 4});
  Card spell = board.Place(me, LOCATION_GRAVE, kSpell);
  Card gemini = board.Place(me, LOCATION_REMOVED, kGeminiPlain);
  // Banished face-down, this one stands beside the face-up Gemini that is to be revived.
  board.Place(me, LOCATION_REMOVED, kGeminiPlain, {.position = POS_FACEDOWN});
  Card attacker = board.Place(opponent, LOCATION_MZONE);
  // No attack target is given, which makes this a direct attack.
  board.Attack(attacker).By(me).Trigger(spell).Choose(gemini).By(opponent).No().Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(gemini.IsLocation(LOCATION_MZONE) && gemini.IsGeminiStatus());
}

TEST(Chemicritter, TheSpellAnswersOnlyTheOpponentsDirectAttacks) {
  struct Case {
    const char* what;
    bool defended, same_turn;
  };
  for (auto [what, defended, same_turn] :
       {Case{"an attack on a monster", true, false}, {"the turn it was sent there", false, true}}) {
    SCOPED_TRACE(what);
    Board board({.turn_player = opponent, .turn = 4});
    Card spell = board.Place(me, same_turn ? LOCATION_HAND : LOCATION_GRAVE, kSpell);
    // Sending the spell from the hand during the duel makes this the turn it reached the
    // Graveyard; the other case starts with it already there.
    if (same_turn) Duel::SendtoGrave(spell, REASON_RULE);
    // A Gemini is ready to be revived in both cases, so its absence cannot explain why the spell
    // is not offered.
    board.Place(me, LOCATION_REMOVED, kGeminiPlain);
    Card attacker = board.Place(opponent, LOCATION_MZONE);
    // An empty Card stands for no target, so the undefended case is a direct attack and only the
    // turn of arrival can hold the spell back.
    Card target = defended ? board.Place(me, LOCATION_MZONE, {.attack = 2000}) : Card();
    board.Attack(attacker, target).NeverOffering(spell).Resolve();
  }
}

// The Gemini's summon from the hand is declared for no player: here it is the opponent's.
TEST(Chemicritter, TheGeminisSummonIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card card = board.Place(opponent, LOCATION_MZONE, kGemini);
  card.EnableGeminiStatus();
  board.Place(opponent, LOCATION_HAND, {.type = TYPE_EFFECT | TYPE_GEMINI, .level = 6});
  board.Activate(card)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND); })
      .Resolve();
}

}  // namespace

// The two monsters called from the Deck are declared for no player, whoever uses the spell: here
// its user is the opponent.
TEST(Chemicritter, TheSpellsCallIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card spell = board.Place(opponent, LOCATION_HAND, kSpell);
  board.Place(opponent, LOCATION_MZONE, kMember);
  Card first = board.Place(opponent, LOCATION_DECK,
                           {.code = 1000001, .type = TYPE_EFFECT, .setcodes = {SET_CHEMICRITTER}});
  Card second = board.Place(opponent, LOCATION_DECK, kMember);
  // The inspection comes before both choices and expects a count of two from the Deck, not
  // particular cards.
  board.Activate(spell)
      .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 2, PLAYER_0, LOCATION_DECK); })
      .Choose(first)
      .Choose(second)
      .Resolve();
}
