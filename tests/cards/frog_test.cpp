/*
 * Checks a family of Frog monsters on small boards: revival from the Graveyard, a borrowed name,
 * tributes that fetch a Frog, and protection in battle. Cards are laid first, then a move is
 * scripted and resolved, and the outcome is read from where the cards ended up. Offering states
 * which cards a choice must present and NeverOffering that an effect must stay silent, so legality
 * is tested as well as results. Where timing matters, the board starts in the opponent's turn, and
 * ending it leads into mine.
 */
#include "board.h"

namespace {

// The last of these is no card laid by the tests: it is the name that the namesake bears in the
// Monster Zone.
constexpr Passcode kNamesake = 1357146, kSleeper = 12538374, kCaller = 20663556, kDiver = 23408872,
                   kBorneName = 84451804;

const Plain kFrog = {.setcodes = {SET_FROG}, .attribute = ATTRIBUTE_WATER, .race = RACE_AQUA};
// The same attribute and race without the Frog set code, which makes it the near miss wherever a
// Frog is asked for.
const Plain kAqua = {.attribute = ATTRIBUTE_WATER, .race = RACE_AQUA};

TEST(Frog, TheSleeperRevivesInItsOwnStandbyPhaseUnlessBlocked) {
  struct Case {
    const char* what;
    std::function<void(Board&)> lay;
    bool revives;
  };
  // Each row lays at most one card. My own Set Trap and a face-up copy block the revival; a
  // face-down copy and the opponent's Trap do not.
  const Case cases[] = {
      {"nothing", [](Board&) {}, true},
      {"a Set Trap", [](Board& b) { b.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}); }, false},
      {"a face-up copy", [](Board& b) { b.Place(me, LOCATION_MZONE, kSleeper); }, false},
      {"a face-down copy",
       [](Board& b) { b.Place(me, LOCATION_MZONE, kSleeper, {.position = POS_FACEDOWN_DEFENSE}); },
       true},
      {"the opponent's Trap",
       [](Board& b) { b.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}); }, true},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.what);
    // Ending the opponent's turn brings on my Standby Phase, the moment at which the sleeper may
    // revive.
    Board board({.turn_player = opponent});
    Card sleeper = board.Place(me, LOCATION_GRAVE, kSleeper);
    row.lay(board);
    if (row.revives) {
      board.EndTurn().Trigger(sleeper).Resolve();
      EXPECT_TRUE(sleeper.IsLocation(LOCATION_MZONE));
    } else {
      board.EndTurn().NeverOffering(sleeper).Resolve();
      EXPECT_TRUE(sleeper.IsLocation(LOCATION_GRAVE));
    }
  }
  // Here the turn that ends is mine, and the phase that follows belongs to the opponent.
  Board theirs;  // not in the opponent's Standby Phase
  Card sleeper = theirs.Place(me, LOCATION_GRAVE, kSleeper);
  theirs.EndTurn().NeverOffering(sleeper).Resolve();
}

TEST(Frog, TheSleeperChecksAgainAtResolution) {
  Board board({.turn_player = opponent});
  Card sleeper = board.Place(me, LOCATION_GRAVE, kSleeper);
  Card spell = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
  // My back row is empty when the effect triggers, and the Spell is Set before it resolves. The
  // condition then fails and the sleeper stays in the Graveyard.
  board.EndTurn().Trigger(sleeper).Meanwhile([spell] { Duel::SSet(me, spell); }).Resolve();
  EXPECT_TRUE(sleeper.IsLocation(LOCATION_GRAVE));
}

TEST(Frog, TheNamesakeBearsAnotherNameOnlyInTheMonsterZone) {
  Board board;
  Card namesake = board.Place(me, LOCATION_GRAVE, kNamesake);
  EXPECT_TRUE(namesake.IsCode(kNamesake));
  board.Place(me, LOCATION_GRAVE, kNamesake);
  Card frog = board.Place(me, LOCATION_GRAVE, kFrog);
  board.Place(me, LOCATION_GRAVE, kAqua);
  // The Graveyard holds, in order, the namesake, its copy, the Frog and the plain Aqua. Index 1 is
  // the copy, which counts as a Frog; the namesake cannot banish itself for its own effect and the
  // Aqua does not qualify.
  board.Activate(namesake)
      .Offering({frog, Duel::GetFieldGroup(me, LOCATION_GRAVE)[1]})
      .Choose(frog)
      .Resolve();
  EXPECT_TRUE(frog.IsLocation(LOCATION_REMOVED));
  ASSERT_TRUE(namesake.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(namesake.IsCode(kBorneName));
  EXPECT_FALSE(namesake.IsCanBeSynchroMaterial());
}

TEST(Frog, TheNamesakeIsNotOfferedToAPlayerWhoCannotSpecialSummon) {
  Board board;
  Card namesake = board.Place(me, LOCATION_GRAVE, kNamesake);
  board.Place(me, LOCATION_GRAVE, kFrog);
  // A Frog to banish and free zones are there, so the ban on the player is what refuses the
  // activation.
  board.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON);
  EXPECT_FALSE(board.CanActivate(namesake));
}

TEST(Frog, UnderTheBanishingRuleTheNamesakeBanishesAFaceUpFrogOnTheField) {
  Board board;
  // An effect laid on the player, known by its passcode, changes where the Frog to banish must
  // come from.
  board.Affect(me, 69832741);
  Card namesake = board.Place(me, LOCATION_GRAVE, kNamesake);
  board.Place(me, LOCATION_GRAVE, kFrog);
  board.Place(me, LOCATION_MZONE, kFrog, {.position = POS_FACEDOWN_DEFENSE});
  // Under the rule neither the Frog in the Graveyard nor the face-down one on the field will do.
  EXPECT_FALSE(board.CanActivate(namesake));
  Card faceup = board.Place(me, LOCATION_MZONE, kFrog);
  board.Activate(namesake).Resolve();
  EXPECT_TRUE(faceup.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(namesake.IsLocation(LOCATION_MZONE));
}

TEST(Frog, TheCallerTributesAnyMonsterForAFrogAndShieldsEveryFrog) {
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  Card frog = board.Place(me, LOCATION_DECK, kFrog);
  board.Place(me, LOCATION_DECK, kAqua);
  // The caller may be its own tribute, which also frees the zone that the Frog needs.
  board.Activate(caller).Choose(caller).Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(frog.IsLocation(LOCATION_MZONE));

  Board shield({.turn_player = opponent});
  shield.Place(me, LOCATION_MZONE, kCaller);
  Card theirs = shield.Place(opponent, LOCATION_MZONE, kFrog);
  // The control: no Frog, so the shield must not cover it.
  Card plain = shield.Place(opponent, LOCATION_MZONE, {.attack = 0});
  Card strong = shield.Place(me, LOCATION_MZONE, {.attack = 3000});
  shield.EndTurn().Resolve();
  // A Frog with the default 1000 attack would fall to 3000, so its survival is the shield's work,
  // and it is the opponent's Frog that is shielded.
  shield.Attack(strong, theirs).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE));
  // A second attacker is needed because the first has already used its attack this turn.
  shield.Attack(shield.Place(me, LOCATION_MZONE, {.attack = 3000}), plain).Resolve();
  EXPECT_TRUE(plain.IsLocation(LOCATION_GRAVE));
}

TEST(Frog, WithTheZonesFullTheTributeMustFreeAMainMonsterZone) {
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  Card a = board.Place(me, LOCATION_MZONE, kAqua), b = board.Place(me, LOCATION_MZONE),
       c = board.Place(me, LOCATION_MZONE), d = board.Place(me, LOCATION_MZONE);
  board.Place(me, LOCATION_EMZONE, kAqua);
  board.Place(me, LOCATION_DECK, kFrog);
  // Five main zones and one Extra Monster Zone are taken. Tributing the monster outside the main
  // zones would leave no room for a Frog from the Deck, so it is not offered, though the caller
  // takes tributes of any kind.
  board.Activate(caller).Offering({caller, a, b, c, d}).Choose(b).Resolve();
  EXPECT_TRUE(b.IsLocation(LOCATION_GRAVE));

  Board diving;
  Card diver = diving.Place(me, LOCATION_MZONE, kDiver);
  diving.Fill(me, LOCATION_MZONE, 4);
  Card outside = diving.Place(me, LOCATION_EMZONE, kAqua);
  Card frog = diving.Place(me, LOCATION_GRAVE, kFrog);
  // The diver takes Aqua monsters alone. The four fillers are none and the Aqua outside frees no
  // main zone, which leaves the diver itself. The first choice pays the tribute, the second names
  // the Frog.
  diving.Activate(diver).Offering({diver}).Choose(diver).Choose(frog).Resolve();
  EXPECT_TRUE(outside.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(frog.IsLocation(LOCATION_MZONE));
}

TEST(Frog, TheDiverTributesAnAquaOnceATurn) {
  Board board;
  Card diver = board.Place(me, LOCATION_MZONE, kDiver);
  Card aqua = board.Place(me, LOCATION_MZONE, kAqua);
  board.Place(me, LOCATION_MZONE, {});  // not an Aqua
  Card frog = board.Place(me, LOCATION_GRAVE, kFrog);
  // A second Frog stays in the Graveyard, and a new Aqua comes later, so that the last check can
  // fail for the limit per turn alone.
  board.Place(me, LOCATION_GRAVE, kFrog);
  board.Activate(diver).Offering({aqua, diver}).Choose(aqua).Choose(frog).Resolve();
  EXPECT_TRUE(aqua.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(frog.IsLocation(LOCATION_MZONE));
  board.Place(me, LOCATION_MZONE, kAqua);
  EXPECT_FALSE(board.CanActivate(diver));
}

}  // namespace

// The Frog called from the Deck is declared for no player, whoever uses the caller: here its user
// is the opponent.
TEST(Frog, TheCallersCallIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card caller = board.Place(opponent, LOCATION_MZONE, kCaller);
  board.Place(opponent, LOCATION_DECK, kFrog);
  board.Activate(caller)
      .Choose(caller)
      .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
}
