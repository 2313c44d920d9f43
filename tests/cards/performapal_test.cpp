/*
 * Plays the Performapal cards through scripted duels, from the Pendulum Zone engines through
 * battle support to the cards without Pendulum mechanics. A test builds a Board, places the card
 * under test beside valid candidates and near misses, and chains the expected offers and answers
 * onto one action before Resolve runs it. Meanwhile steps in after an effect is activated and
 * before it resolves, which is how a test removes, turns or hands over a card the effect relies
 * on. Locations, ATK, Life Points and further activations are read from the state that remains.
 * Where several things may befall a waiting card, a table of rows pairs each with its expected
 * outcome.
 */
#include "attacker_target.h"
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kSearcher = 21949879, kPartner = 58938528, kScaler = 17330916;
constexpr Passcode kRecoverer = 17540705, kCaller = 11481610, kSetter = 19619755;
constexpr Passcode kBooster = 23377694, kPiercer = 10731333, kLocker = 12255007;
constexpr Passcode kPusher = 17857780, kCheerer = 26270847, kHalver = 20281581;
constexpr Passcode kWall = 19050066, kAnswer = 22765132;
constexpr Passcode kGatherer = 220414, kTributer = 20403123, kReturner = 122520;
constexpr Passcode kGuard = 16617334, kSender = 15978426, kBouncer = 128454;
constexpr Passcode kSurvivor = 29169993, kWeakener = 15452043, kLender = 22091345;
constexpr CounterKind kGathered = CounterKind{0x14a};
// The shared templates differ by set code and by the Pendulum type, so a test can place one as the
// valid candidate and another as the near miss. They name no ATK, Level or code, and tests that
// depend on those spell out their own values.
const Plain kOddEyes = {.type = TYPE_EFFECT, .setcodes = {SET_ODD_EYES}};
const Plain kFamily = {.type = TYPE_EFFECT, .setcodes = {SET_PERFORMAPAL}};
const Plain kFamilyPendulum = {
    .type = TYPE_EFFECT | TYPE_PENDULUM, .setcodes = {SET_PERFORMAPAL}, .scale = 3};
// It belongs to no set, which makes it the outsider among the scales. Its scale of 8 also serves
// as the upper bound in the Caller tests, opposite a scale of 1.
const Plain kPendulum = {.type = TYPE_EFFECT | TYPE_PENDULUM, .scale = 8};
constexpr Lying kFaceup = {.position = POS_FACEUP};

// ---- The Pendulum Zone engines

TEST(Performapal, TheSearcherNeedsItsPartnerAndOnlyFaceupPendulumMonsters) {
  // An empty monster means that no monster is placed at all. That row must still be offered, since
  // the condition forbids other monsters and does not ask for a Pendulum Monster to be there.
  struct Case {
    const char* name;
    std::optional<Plain> monster;
    Position position;
    bool offered;
  };
  for (const Case& c :
       std::vector<Case>{{"no monster", {}, POS_NONE, true},
                         {"a Pendulum monster", kPendulum, POS_NONE, true},
                         {"a face-down one", kPendulum, POS_FACEDOWN_DEFENSE, false},
                         {"another monster", Plain{}, POS_NONE, false}}) {
    SCOPED_TRACE(c.name);
    Board board;
    Card searcher = board.Place(me, LOCATION_PZONE, kSearcher);
    board.Place(me, LOCATION_PZONE, kPartner);
    board.Place(me, LOCATION_DECK, kOddEyes);
    if (c.monster) board.Place(me, LOCATION_MZONE, *c.monster, {.position = c.position});
    // The partner and an Odd-Eyes card in the Deck are in place in each row, so the monster and
    // its position alone decide the answer.
    EXPECT_EQ(board.CanActivate(searcher, 0), c.offered);
  }
  // The partner is in the hand here and another Pendulum card takes the second zone. The Deck
  // still holds an Odd-Eyes card, so it is the partner's absence from the zone that refuses the
  // effect.
  Board board;
  Card searcher = board.Place(me, LOCATION_PZONE, kSearcher);
  board.Place(me, LOCATION_PZONE, kPendulum);
  board.Place(me, LOCATION_HAND, kPartner);
  board.Place(me, LOCATION_DECK, kOddEyes);
  EXPECT_FALSE(board.CanActivate(searcher, 0));
}

TEST(Performapal, TheSearcherAddsAnOddEyesCardOncePerTurnByName) {
  Board board;
  Card searcher = board.Place(me, LOCATION_PZONE, kSearcher, {.sequence = 0});
  board.Place(me, LOCATION_PZONE, kPartner, {.sequence = 1});
  Card copy = board.Place(me, LOCATION_HAND, kSearcher);
  Card odd_eyes = board.Place(me, LOCATION_DECK, kOddEyes);
  board.Place(me, LOCATION_DECK, kOddEyes);
  board.Place(me, LOCATION_DECK, kFamily);
  board.Activate(searcher, 0).Choose(odd_eyes).Resolve();
  EXPECT_TRUE(odd_eyes.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(odd_eyes, opponent));
  // Taking the first copy back to the hand frees its zone for the second, which then stands beside
  // the same partner. One Odd-Eyes card is still in the Deck, so only the count by name can refuse
  // the second search.
  board.SendToHand(me, searcher).Resolve();
  board.Activate(copy).Resolve();
  EXPECT_FALSE(board.CanActivate(copy, 0));
}

TEST(Performapal, TheDestroyedSearcherPlacesAnotherFamilyPendulumAndSharesItsCount) {
  Board board;
  Card searcher = board.Place(me, LOCATION_MZONE, kSearcher);
  Card placed = board.Place(me, LOCATION_DECK, kFamilyPendulum);
  // Three near misses for the placing: another Searcher, which shares its name, a family monster
  // that is no Pendulum, and an Odd-Eyes Pendulum outside the family. The offer below must leave
  // out all three.
  board.Place(me, LOCATION_DECK, kSearcher);
  board.Place(me, LOCATION_DECK, kFamily);
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT | TYPE_PENDULUM, .setcodes = {SET_ODD_EYES}});
  Card discarded = board.Place(me, LOCATION_HAND, kPendulum);
  Card later = board.Place(me, LOCATION_DECK, kFamilyPendulum);
  board.Destroy(opponent, searcher)
      .By(me)
      .Trigger(searcher)
      .Offering({placed, later})
      .Choose(placed)
      .Resolve();
  EXPECT_TRUE(placed.IsLocation(LOCATION_PZONE));
  ASSERT_TRUE(searcher.IsLocation(LOCATION_EXTRA) && searcher.IsFaceup());
  // The Pendulum card in the hand could pay for the return, so the refusal comes from the count
  // this effect shares with the placing that has just been used.
  EXPECT_FALSE(board.CanActivate(searcher));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // From the Extra Deck, with its second return declined.
  board.Activate(searcher).Choose(discarded).No().Resolve();
  // No leaves the scale where it was: the Searcher's own return and the second one are separate
  // steps, and declining the latter does not undo the former.
  EXPECT_TRUE(searcher.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(placed.IsLocation(LOCATION_PZONE));
  // The return from the Extra Deck has used this turn's count. A family Pendulum is still in the
  // Deck and one Pendulum Zone is free, so nothing but the count keeps the placing from being
  // offered.
  board.Destroy(opponent, searcher).By(me).NeverOffering(searcher).Resolve();
}

TEST(Performapal, TheSearcherInTheHandAlsoAnswersItsDestruction) {
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  Card placed = board.Place(me, LOCATION_DECK, kFamilyPendulum);
  board.Destroy(opponent, searcher).By(me).Trigger(searcher).Resolve();
  EXPECT_TRUE(placed.IsLocation(LOCATION_PZONE));

  // It waits for the end of the effect that destroyed it.
  Board later;
  Card destroyed = later.Place(me, LOCATION_MZONE, kSearcher);
  Card refill = later.Place(me, LOCATION_DECK, kFamilyPendulum);
  Card after = later.Place(opponent, LOCATION_HAND);
  // The destroying effect goes on to do something with the last card after the destruction. A
  // trigger that had to follow its event at once would miss its moment here; this one is still
  // offered.
  later.DestroyAmidEffect(opponent, destroyed, after).By(me).Trigger(destroyed).Resolve();
  EXPECT_TRUE(refill.IsLocation(LOCATION_PZONE));

  // With both of its player's Pendulum Zones taken, it is not offered.
  Board full;
  // The Deck holds a card it could place, so the two occupied zones are the one thing that stands
  // in the way.
  Card crowded = full.Place(me, LOCATION_HAND, kSearcher);
  full.Place(me, LOCATION_PZONE, kPendulum);
  full.Place(me, LOCATION_PZONE, kPendulum);
  full.Place(me, LOCATION_DECK, kFamilyPendulum);
  full.Destroy(opponent, crowded).NeverOffering(crowded).Resolve();
}

// Back in the hand, it may take one of its player's family or Odd-Eyes scales back too; gone from
// the Extra Deck before it resolves, it is not added to the hand.
TEST(Performapal, TheSearcherReturnsFromTheExtraDeckOnlyIfStillThere) {
  Board both;
  Card back = both.Place(me, LOCATION_EXTRA, kSearcher, kFaceup);
  both.Place(me, LOCATION_HAND, kPendulum);
  Card family = both.Place(me, LOCATION_PZONE, kFamilyPendulum);
  Card odd_eyes =
      both.Place(me, LOCATION_PZONE,
                 {.type = TYPE_EFFECT | TYPE_PENDULUM, .setcodes = {SET_ODD_EYES}, .scale = 5});
  // The answers follow the order of the effect: the Searcher reaches the hand first, then Yes
  // accepts the second return. Both the family scale and the Odd-Eyes scale qualify, and the one
  // not chosen must stay in its zone.
  both.Activate(back).Yes().Offering({family, odd_eyes}).Choose({odd_eyes}).Resolve();
  EXPECT_TRUE(back.IsLocation(LOCATION_HAND) && odd_eyes.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(family.IsLocation(LOCATION_PZONE));

  Board board;
  Card searcher = board.Place(me, LOCATION_EXTRA, kSearcher, kFaceup);
  board.Place(me, LOCATION_HAND, kPendulum);
  // The hand holds a Pendulum card to pay with, so the activation goes through. Banished before
  // resolution, the Searcher is no longer in the Extra Deck and must not be fetched from where it
  // went.
  board.Activate(searcher)
      .Meanwhile([&] { Duel::Remove(searcher, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(searcher.IsLocation(LOCATION_REMOVED));
}

TEST(Performapal, TheSearcherDestroyedInTheDamageStepStillPlacesACard) {
  Board board;
  Card searcher = board.Place(me, LOCATION_MZONE, kSearcher);
  Card placed = board.Place(me, LOCATION_DECK, kFamilyPendulum);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
  // Theirs is seen from the trap's own side, so in the opponent's hands it points at my Monster
  // Zone, where the Searcher is the one monster. The property lets the trap be activated in the
  // Damage Step.
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::DestroyTarget(Theirs(LOCATION_MZONE)),
                               EFFECT_FLAG_DAMAGE_STEP);
  // RespondWhen holds the trap back until the duel has entered the Damage Step. Used at the attack
  // declaration, it would destroy the Searcher too early and the case would not be tested.
  board.Attack(searcher, theirs)
      .By(opponent)
      .RespondWhen([] { return Duel::IsDamageStep(); }, trap)
      .Trigger(searcher)
      .Resolve();
  EXPECT_TRUE(placed.IsLocation(LOCATION_PZONE));
}

TEST(Performapal, TheSearcherReturnsFromTheExtraDeckAndMayTakeAScaleBack) {
  Board board;
  Card searcher = board.Place(me, LOCATION_EXTRA, kSearcher, {.position = POS_FACEUP_DEFENSE});
  Card scale = board.Place(me, LOCATION_PZONE,
                           kOddEyes.type == TYPE_EFFECT ? Plain{.type = TYPE_EFFECT | TYPE_PENDULUM,
                                                                .setcodes = {SET_ODD_EYES}}
                                                        : Plain{});
  board.Place(me, LOCATION_PZONE, kPendulum);
  board.Place(me, LOCATION_HAND, kPendulum);
  board.Place(me, LOCATION_HAND, {});  // not a Pendulum card
  // One Pendulum card in the hand and one scale of the right sets leave nothing to pick, so Yes is
  // the only answer in the script. The other scale belongs to neither set.
  board.Activate(searcher).Yes().Resolve();
  EXPECT_TRUE(searcher.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(searcher));  // added to the hand from the Extra Deck, it is shown
  EXPECT_TRUE(scale.IsLocation(LOCATION_HAND));
}

TEST(Performapal, TheScalerIsAFourAloneAmongItsFamily) {
  // Beside an outsider the scale is 4, beside a family card it is 1. Both sides are read because a
  // card has a left and a right scale, and the change must reach both.
  for (auto [partner, scale] : {std::pair(kPendulum, 4), {kFamilyPendulum, 1}}) {
    Board board;
    Card scaler = board.Place(me, LOCATION_PZONE, kScaler);
    board.Place(me, LOCATION_PZONE, partner);
    EXPECT_EQ(scaler.GetLeftScale(), scale);
    EXPECT_EQ(scaler.GetRightScale(), scale);
  }
}

TEST(Performapal, TheScalerLowersEveryCopyOfTheRevealedMonsterUntilTheEndPhase) {
  Board board;
  Card scaler = board.Place(me, LOCATION_HAND, kScaler);
  // The explicit code makes the two cards below copies of one name. The effect lowers monsters by
  // the name of the revealed one, so cards without a common code would not show it.
  Plain two = {.code = 900100001, .type = TYPE_EFFECT, .setcodes = {SET_PERFORMAPAL}, .level = 2};
  Card shown = board.Place(me, LOCATION_HAND, two);
  Card copy = board.Place(me, LOCATION_HAND, two);
  // An Odd-Eyes monster of Level 5 could be revealed as well, but it has another name. It must
  // keep its Level when the shown card goes from 2 to 1.
  Card other =
      board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT, .setcodes = {SET_ODD_EYES}, .level = 5});
  board.Activate(scaler, 1).Choose(shown).Resolve();
  EXPECT_TRUE(board.WasShown(shown, opponent));
  EXPECT_EQ(shown.GetLevel(), 1);
  EXPECT_EQ(copy.GetLevel(), 1);
  EXPECT_EQ(other.GetLevel(), 5);
  // The lowered Level follows the card from the hand to the field: 2 - 1 = 1 still holds after the
  // Normal Summon, and the end of the turn brings both copies back to 2.
  board.Summon(copy).Resolve();
  EXPECT_EQ(copy.GetLevel(), 1);
  board.EndTurn().Resolve();
  EXPECT_EQ(copy.GetLevel(), 2);
  EXPECT_EQ(shown.GetLevel(), 2);
}

TEST(Performapal, TheScalerRevealsOnlyAFamilyMonsterOfLevelTwoOrMore) {
  // Level 1 is refused because lowering it would leave no Level. The Level 4 row fails for lack of
  // a set code, and the Odd-Eyes row shows that Level 2 is enough and that the second set counts
  // too.
  for (auto [plain, offered] :
       {std::pair(Plain{.type = TYPE_EFFECT, .setcodes = {SET_PERFORMAPAL}, .level = 1}, false),
        {Plain{.type = TYPE_EFFECT, .level = 4}, false},
        {Plain{.type = TYPE_EFFECT, .setcodes = {SET_ODD_EYES}, .level = 2}, true}}) {
    Board board;
    Card scaler = board.Place(me, LOCATION_HAND, kScaler);
    board.Place(me, LOCATION_HAND, plain);
    EXPECT_EQ(board.CanActivate(scaler, 1), offered);
  }
}

// Both cards have an effect tied to having been activated this turn, but they remember it
// differently. The Scaler's record outlives its leaving the field, while the Recoverer's is lost
// when that card leaves.
TEST(Performapal, TheActivationRecordsOfTheScalerAndTheRecovererDiffer) {
  Board board;
  Card scaler = board.Place(me, LOCATION_HAND, kScaler);
  Card recoverer = board.Place(me, LOCATION_HAND, kRecoverer);
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .setcodes = {SET_PERFORMAPAL}, .level = 4});
  board.Place(me, LOCATION_GRAVE, kFamily);
  board.Activate(scaler, Which::kStandard).Resolve();
  board.Activate(recoverer, Which::kStandard).Resolve();
  ASSERT_TRUE(scaler.IsLocation(LOCATION_PZONE) && recoverer.IsLocation(LOCATION_PZONE));
  for (Card c : {scaler, recoverer}) {
    board.SendToHand(me, c).Resolve();
    // The card comes back by an effect's move and not by being activated from the hand. An
    // activation here would write a fresh record and hide the difference the test looks for.
    board
        .Do(me,
            [c](const Call& call) { Duel::MoveToField(c, call.tp, {.location = LOCATION_PZONE}); })
        .Resolve();
  }
  // A Level 4 family monster waits in the Deck and a family monster in the Graveyard, so both
  // effects have something to take. What separates the answers is whether the record survived the
  // trip through the hand.
  EXPECT_TRUE(board.CanActivate(scaler));
  EXPECT_FALSE(board.CanActivate(recoverer));
}

TEST(Performapal, TheScalerSearchesALowFamilyCardOnlyInATurnItWasActivated) {
  Board board;
  Card placed = board.Place(me, LOCATION_PZONE, kScaler);
  Card low = board.Place(me, LOCATION_DECK,
                         {.type = TYPE_EFFECT, .setcodes = {SET_PERFORMAPAL}, .level = 4});
  Card left = board.Place(me, LOCATION_DECK,
                          {.type = TYPE_EFFECT, .setcodes = {SET_PERFORMAPAL}, .level = 2});
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .setcodes = {SET_PERFORMAPAL}, .level = 5});
  // Put straight into its zone, this copy was never activated, and two fitting monsters in the
  // Deck do not help it.
  EXPECT_FALSE(board.CanActivate(placed));
  Card scaler = board.Place(me, LOCATION_HAND, kScaler);
  board.Activate(scaler, Which::kStandard).Resolve();
  // Levels 4 and 2 are offered and Level 5 is not, which puts the limit at 4. The Level 2 card
  // stays in the Deck, so the refusal after this search is due to the used count.
  board.Activate(scaler).Offering({low, left}).Choose(low).Resolve();
  EXPECT_TRUE(low.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(low, opponent));
  EXPECT_FALSE(board.CanActivate(scaler));
}

// The Recoverer's return and the Setter's placing name no player in what they declare.
TEST(Performapal, TheRecovererAndTheSetterDeclareNoPlayer) {
  // The opponent acts in this test, so a declaration that named the acting player would differ
  // from PLAYER_0. With me as the acting player the two could look alike.
  Board board({.turn_player = opponent});
  Card recoverer = board.Place(opponent, LOCATION_HAND, kRecoverer);
  Card monster = board.Place(opponent, LOCATION_GRAVE, kFamily);
  board.Activate(recoverer, Which::kStandard).Resolve();
  // Inspect looks at the chain after the target is chosen and before anything resolves, while the
  // declared operation can still be read. The leading 1 in the check is the chain link.
  board.Activate(recoverer)
      .Choose(monster)
      .Inspect([&] { ExpectDeclared(1, CATEGORY_TOHAND, monster, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_HAND));

  Card setter = board.Place(opponent, LOCATION_GRAVE, kSetter);
  board.Set(board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL}))
      .Trigger(setter)
      .Inspect([&] { ExpectDeclared(1, CATEGORY_LEAVE_GRAVE, setter, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(setter.IsLocation(LOCATION_PZONE));
}

TEST(Performapal, TheRecovererTakesBackAFamilyMonsterUnshown) {
  Board board;
  Card recoverer = board.Place(me, LOCATION_HAND, kRecoverer);
  Card monster = board.Place(me, LOCATION_GRAVE, kFamily);
  // A family Spell and an Odd-Eyes monster lie beside the target as near misses. The second family
  // monster stays behind, so that the later refusal is not for want of a target.
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_PERFORMAPAL}});
  board.Place(me, LOCATION_GRAVE, kOddEyes);
  board.Place(me, LOCATION_GRAVE, kFamily);
  board.Activate(recoverer, Which::kStandard).Resolve();
  board.Activate(recoverer).Choose(monster).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_HAND));
  // The card comes from the Graveyard, where both players could already see it, so adding it to
  // the hand calls for no reveal. The searches from the Deck do show their cards.
  EXPECT_FALSE(board.WasShown(monster, opponent));
  EXPECT_FALSE(board.CanActivate(recoverer));
  Board gone;
  Card left = gone.Place(me, LOCATION_HAND, kRecoverer);
  Card kept = gone.Place(me, LOCATION_GRAVE, kFamily);
  gone.Activate(left, Which::kStandard).Resolve();
  // The Recoverer has to be in its zone when the effect resolves. Returned to the hand first, it
  // leaves the targeted monster in the Graveyard.
  gone.Activate(left).Meanwhile([&] { Duel::SendtoHand(left, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_GRAVE));
}

TEST(Performapal, TheRecovererDrawsOnlyInTheTurnItWasPendulumSummoned) {
  Board board;
  Card left = board.Place(me, LOCATION_PZONE, kBooster);
  board.Place(me, LOCATION_PZONE, kPendulum);
  Card recoverer = board.Place(me, LOCATION_HAND, kRecoverer);
  // This copy was put on the field without a Pendulum Summon. The hand holds family monsters to
  // discard, so the missing summon is what refuses its draw.
  Card placed = board.Place(me, LOCATION_MZONE, kRecoverer);
  Card fodder = board.Place(me, LOCATION_HAND, kFamily);
  board.Place(me, LOCATION_HAND, kFamily);
  board.Place(me, LOCATION_HAND, {});
  EXPECT_FALSE(board.CanActivate(placed));
  // The Special Summon started from the left scale is the Pendulum Summon, and the Recoverer is
  // picked out of a hand that holds other monsters.
  board.SpecialSummon(left).Choose(recoverer).Resolve();
  // Counted before the effect so the exchange can be checked: one card discarded and one drawn
  // leave the number unchanged.
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.Activate(recoverer).Choose(fodder).Resolve();
  EXPECT_TRUE(fodder.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand);
  EXPECT_FALSE(board.CanActivate(recoverer));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // A family monster is still in the hand to pay with, but the Pendulum Summon was two turns ago.
  // The permission does not carry over to a later turn of the same player.
  EXPECT_FALSE(board.CanActivate(recoverer));
}

TEST(Performapal, TheCallerDrawsAsManyAsItSentAndSummonsBetweenTheScales) {
  // The scales are tried as 1 and 8, then as 8 and 1. The range must be built from the lower and
  // the higher value, not from the left and the right zone, or the reversed run would have no room
  // for any Level.
  for (bool reversed : {false, true}) {
    SCOPED_TRACE(reversed);
    Board board;
    board.Place(me, LOCATION_PZONE,
                {.type = TYPE_EFFECT | TYPE_PENDULUM, .scale = reversed ? 8 : 1}, {.sequence = 0});
    board.Place(me, LOCATION_PZONE,
                {.type = TYPE_EFFECT | TYPE_PENDULUM, .scale = reversed ? 1 : 8}, {.sequence = 1});
    Card caller = board.Place(me, LOCATION_HAND, kCaller);
    // Two cards sent mean two cards drawn, and the number drawn is also the most that may be
    // summoned afterwards.
    Group sent = board.Fill(me, LOCATION_HAND, 2, {.type = TYPE_SPELL});
    // Both cards share this code, so the hand holds two monsters of one name, of which one is
    // picked together with a monster of another name.
    Plain two = {.code = 900100002, .type = TYPE_EFFECT, .setcodes = {SET_PERFORMAPAL}, .level = 2};
    Card low = board.Place(me, LOCATION_HAND, two);
    board.Place(me, LOCATION_HAND, two);
    Card seven = board.Place(me, LOCATION_HAND,
                             {.type = TYPE_EFFECT, .setcodes = {SET_ODD_EYES}, .level = 7});
    Card magician =
        board.Place(me, LOCATION_HAND,
                    {.type = TYPE_EFFECT | TYPE_PENDULUM, .setcodes = {SET_MAGICIAN}, .level = 3});
    // Near misses follow: a Magician that is no Pendulum, and family monsters of Levels 1 and 8.
    // Between scales 1 and 8 the Levels 2 to 7 fit, so the last two lie on the bounds and outside
    // the range.
    board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT, .setcodes = {SET_MAGICIAN}, .level = 3});
    board.Place(me, LOCATION_HAND,
                {.type = TYPE_EFFECT, .setcodes = {SET_PERFORMAPAL}, .level = 1});
    board.Place(me, LOCATION_HAND,
                {.type = TYPE_EFFECT, .setcodes = {SET_PERFORMAPAL}, .level = 8});
    // First the cards to send, then Yes to the summons, then the monsters. Levels 2 and 7 are the
    // two ends of the range, and Life Points stay at 8000 because something was summoned.
    board.Activate(caller).Choose(sent).Yes().Choose({low, seven}).Resolve();
    EXPECT_TRUE(sent[0].IsLocation(LOCATION_GRAVE) && sent[1].IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(low.IsLocation(LOCATION_MZONE) && seven.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(magician.IsLocation(LOCATION_HAND));
    EXPECT_EQ(Duel::GetLP(me), 8000);
  }
}

TEST(Performapal, TheCallersSummonsAreBoundByTheDrawsTheZonesAndTheNames) {
  Board board;
  board.Place(me, LOCATION_PZONE, {.type = TYPE_EFFECT | TYPE_PENDULUM, .scale = 1});
  board.Place(me, LOCATION_PZONE, kPendulum);
  // Three of the five Main Monster Zones are taken, which leaves two. The free zones are then a
  // tighter limit than the three cards drawn.
  for (int i = 0; i < 3; ++i) board.Place(me, LOCATION_MZONE, {});
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  Group sent = board.Fill(me, LOCATION_HAND, 3, {.type = TYPE_SPELL});
  Plain two = {.code = 900100003, .type = TYPE_EFFECT, .setcodes = {SET_PERFORMAPAL}, .level = 2};
  Card first = board.Place(me, LOCATION_HAND, two);
  Card same = board.Place(me, LOCATION_HAND, two);
  Card other = board.Place(me, LOCATION_HAND,
                           {.type = TYPE_EFFECT, .setcodes = {SET_PERFORMAPAL}, .level = 3});
  Card third =
      board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT, .setcodes = {SET_ODD_EYES}, .level = 4});
  // Three drawn, two zones free: two monsters of different names at most.
  board.Activate(caller).Choose(sent).Yes().Choose({first, same, other, third}).Resolve();
  // Three monsters stood here before, and 3 + 2 = 5 shows that two came out although four were
  // named. The check after this one makes sure that the two copies of one name did not come
  // together.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 5);
  EXPECT_FALSE(first.IsLocation(LOCATION_MZONE) && same.IsLocation(LOCATION_MZONE));
}

// The large pool: forty candidates in the hand, thirty-eight of them of one name; three are
// summoned only with one of each of the three names.
TEST(Performapal, TheCallerSummonsThreeNamesFromAHandOfFortyCandidates) {
  Board board;
  board.Place(me, LOCATION_PZONE, {.type = TYPE_EFFECT | TYPE_PENDULUM, .scale = 1});
  board.Place(me, LOCATION_PZONE, kPendulum);
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  Group sent = board.Fill(me, LOCATION_HAND, 3, {.type = TYPE_SPELL});
  // The shared code gives all of these one name, so the whole pile can add one monster to the
  // summon. A search that tried combinations card by card would have a great many equal ones to go
  // through.
  Group many = board.Fill(me, LOCATION_HAND, 38,
                          {.code = 900100004, .type = TYPE_EFFECT, .setcodes = {SET_PERFORMAPAL}});
  Card odd_eyes =
      board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT, .setcodes = {SET_ODD_EYES}, .level = 7});
  Card magician =
      board.Place(me, LOCATION_HAND,
                  {.type = TYPE_EFFECT | TYPE_PENDULUM, .setcodes = {SET_MAGICIAN}, .level = 2});
  // Taken from the middle of the pile, so the choice does not depend on the first or the last copy
  // of the name being the one considered.
  Card performapal = many[20];
  board.Activate(caller).Choose(sent).Yes().Choose({performapal, odd_eyes, magician}).Resolve();
  for (Card summoned : {performapal, odd_eyes, magician}) {
    EXPECT_TRUE(summoned.IsLocation(LOCATION_MZONE));
  }
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 3);
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(Performapal, TheCallerCostsLifePointsForTheHandWhenNothingIsSummoned) {
  struct Case {
    const char* name;
    bool scales;
    bool full;
    int life;
    int expected;
  };
  // The loss is 1000 for each card in the hand after the draw. With three cards that makes 8000 -
  // 3000 = 5000, and from 2000 it stops at 0 instead of going below.
  for (const Case& c : std::vector<Case>{{"declined", true, false, 8000, 5000},
                                         {"down to nothing", true, false, 2000, 0},
                                         {"no scales", false, false, 8000, 5000},
                                         {"no free zone", true, true, 8000, 5000}}) {
    SCOPED_TRACE(c.name);
    Board board;
    if (c.scales) {
      board.Place(me, LOCATION_PZONE, {.type = TYPE_EFFECT | TYPE_PENDULUM, .scale = 1});
      board.Place(me, LOCATION_PZONE, kPendulum);
    }
    if (c.full) board.Fill(me, LOCATION_MZONE, 5);
    Duel::SetLP(me, c.life);
    Card caller = board.Place(me, LOCATION_HAND, kCaller);
    Card sent = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
    board.Place(me, LOCATION_HAND,
                {.type = TYPE_EFFECT, .setcodes = {SET_PERFORMAPAL}, .level = 3});
    board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
    auto play = board.Activate(caller).Choose(sent);
    // The question whether to summon comes up only with scales in place and a zone free. In the
    // other rows there is nothing to decline, so No would have no prompt to answer.
    if (c.scales && !c.full) {
      play.No().Resolve();
    } else {
      play.Resolve();
    }
    // Of the four cards, the Caller and the sent Spell are gone, and one card is drawn: 4 - 2 + 1
    // = 3. This is the number the Life Point loss is worked out from.
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 3);
    EXPECT_EQ(Duel::GetLP(me), c.expected);
  }
}

TEST(Performapal, TheCallerIsActivatedOncePerTurnByName) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  Card second = board.Place(me, LOCATION_HAND, kCaller);
  Card sent = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  // A Spell and the drawn card remain beside the second Caller, so it would have something to
  // send. Its refusal therefore comes from the shared name.
  board.Activate(caller).Choose(sent).Resolve();
  EXPECT_FALSE(board.CanActivate(second));
}

// Its target pays what its cost only marks: asked without that cost, by an effect that would apply
// it, the activation has nothing to pay with, even once it has been offered.
TEST(Performapal, TheCallerIsNeverAppliedWithoutItsCost) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  board.Fill(me, LOCATION_HAND, 2, {.type = TYPE_SPELL});
  EXPECT_FALSE(caller.CheckActivateEffect({.ignore_cost = true}));
  // Asking in the normal way runs the cost's test, which could leave its mark behind. The same
  // probe after this line must still fail, so that mark must not serve a later activation that
  // skips the cost.
  EXPECT_TRUE(board.CanActivate(caller));
  EXPECT_FALSE(caller.CheckActivateEffect({.ignore_cost = true}));
}

TEST(Performapal, TheSetterReturnsToThePendulumZoneWhenItsPlayerSets) {
  Board board;
  Card setter = board.Place(me, LOCATION_GRAVE, kSetter);
  Card theirs = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
  board.Do(opponent, [&](const Call&) { Duel::SSet(opponent, theirs); })
      .NeverOffering(setter)
      .Resolve();
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  board.Set(spell).Trigger(setter).Resolve();
  EXPECT_TRUE(setter.IsLocation(LOCATION_PZONE));
  EXPECT_TRUE(setter.IsControler(me));
  Board full;  // not offered while its player's Pendulum Zones are taken
  Card waiting = full.Place(me, LOCATION_GRAVE, kSetter);
  full.Place(me, LOCATION_PZONE, kPendulum);
  full.Place(me, LOCATION_PZONE, kPendulum);
  Card set = full.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  full.Set(set).NeverOffering(waiting).Resolve();
  // At resolution it must still be in the Graveyard, and a Pendulum Zone still be free.
  for (bool banished : {true, false}) {
    // The trigger is legal when it is offered, and the condition breaks afterwards. This runs the
    // check made at resolution, while the board with full zones above runs the one made at
    // activation.
    Board later;
    Card waiting = later.Place(me, LOCATION_GRAVE, kSetter);
    Card set = later.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
    later.Set(set)
        .Trigger(waiting)
        .Meanwhile([&] {
          if (banished) {
            Duel::Remove(waiting, POS_FACEUP, REASON_EFFECT);
            return;
          }
          // Both Pendulum Zones are filled while the Setter waits, since one free zone would still
          // let it in.
          for (int zone = 0; zone < 2; ++zone) {
            Duel::MoveToField(later.Place(me, LOCATION_HAND, kPendulum), me,
                              {.location = LOCATION_PZONE});
          }
        })
        .Resolve();
    // Banished, it must not be taken from there; with the zones full, it must stay in the
    // Graveyard. In both runs it remains where the interruption left it.
    EXPECT_TRUE(waiting.IsLocation(banished ? LOCATION_REMOVED : LOCATION_GRAVE)) << banished;
  }
}

TEST(Performapal, TheSetterLocksThePlayersWithoutSetCardsAndDoublesThoseWithFour) {
  Board board;
  board.Place(me, LOCATION_PZONE, kSetter);
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 1200});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  // A face-down card in the Field Zone does not lift the lock: the opponent's monster effect below
  // is still refused with this as their one Set card.
  board.Place(opponent, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD},
              {.position = POS_FACEDOWN});
  Card quick = board.PlaceQuick(opponent, TYPE_MONSTER);
  Card in_hand = board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT});
  // An effect that does nothing is enough, since the test asks only whether it may be activated.
  // It works from the hand, which the lock on monsters on the field does not reach.
  Quick(in_hand, LOCATION_HAND).SetOperation({}).Register();
  EXPECT_FALSE(board.CanAttack(mine));
  EXPECT_TRUE(board.CanActivate(in_hand));
  EXPECT_FALSE(board.CanActivate(quick));
  // Three Set cards lift the lock on attacks but do not double anything yet: ATK is still 1200
  // until the fourth is placed.
  board.Fill(me, LOCATION_SZONE, 3, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  EXPECT_TRUE(board.CanAttack(mine));
  EXPECT_EQ(mine.GetAttack(), 1200);
  board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  // The fourth Set card makes it 1200 × 2 = 2400. The opponent's monster stays at 1500, because
  // the cards are counted for each player separately.
  EXPECT_EQ(mine.GetAttack(), 2400);
  EXPECT_EQ(theirs.GetAttack(), 1500);
  board.Fill(opponent, LOCATION_SZONE, 4, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  EXPECT_EQ(theirs.GetAttack(), 3000);
}

TEST(Performapal, TheSetterForbidsPendulumSummonsFromTheHandOnly) {
  Board board;
  Card setter = board.Place(me, LOCATION_PZONE, kSetter);
  board.Place(me, LOCATION_PZONE, kPendulum);
  // It has the same Level 4 as the Extra Deck monster, so where it lies is what keeps it out of
  // the offer.
  Card held = board.Place(me, LOCATION_HAND, {.level = 4});
  Card extra = board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_PENDULUM, .level = 4},
                           {.position = POS_FACEUP_DEFENSE});
  board.SpecialSummon(setter).Offering({extra}).Choose(extra).Resolve();
  EXPECT_TRUE(extra.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(held.IsLocation(LOCATION_HAND));
}

TEST(Performapal, TheBoosterRaisesAPendulumMonsterByTheFamilysCount) {
  Board board;
  Card booster = board.Place(me, LOCATION_MZONE, kBooster);
  Card pendulum = board.Place(me, LOCATION_MZONE, kPendulum);
  board.Place(me, LOCATION_MZONE, kFamily);
  // Face-down, it is not counted. The Booster and the face-up family monster make two, and 2 × 300
  // = 600 is added to the target's 1000.
  board.Place(me, LOCATION_MZONE, kFamily, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(me, LOCATION_MZONE, {});
  board.Activate(booster).Choose(pendulum).Resolve();
  EXPECT_EQ(pendulum.GetAttack(), 1000 + 600);
  // The Booster and its target are both still there, so what stops it from going again is the one
  // use per turn.
  EXPECT_FALSE(board.CanActivate(booster));
  board.EndTurn().Resolve();
  EXPECT_EQ(pendulum.GetAttack(), 1000);
  Board turned;
  Card other = turned.Place(me, LOCATION_MZONE, kBooster);
  Card target = turned.Place(me, LOCATION_MZONE, kPendulum);
  turned.Activate(other)
      .Choose(target)
      .Meanwhile([&] { Duel::ChangePosition(target, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // The target is turned up again before its ATK is read, so the 1000 shows that the raise was
  // never given, not that a face-down card hides it.
  turned.ChangePosition(me, target, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(target.GetAttack(), 1000);
}

TEST(Performapal, TheBoosterSummonsAScaleAfterAFamilyMonsterIsDestroyedByBattle) {
  Board board({.turn_player = opponent});
  Card booster = board.Place(me, LOCATION_PZONE, kBooster);
  Card other = board.Place(me, LOCATION_PZONE, kPendulum);
  Card family = board.Place(me, LOCATION_MZONE, kFamily);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // The Booster may pick itself, and the scale beside it is not offered because it belongs to no
  // fitting set.
  board.Attack(attacker, family)
      .By(me)
      .Trigger(booster)
      .Offering({booster})
      .Choose(booster)
      .Resolve();
  EXPECT_TRUE(booster.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(booster.GetControler(), me);
  EXPECT_TRUE(other.IsLocation(LOCATION_PZONE));
}

// The booster's summon is once per turn, and needs the booster still in its Pendulum Zone.
TEST(Performapal, TheBoostersSummonIsOncePerTurnAndNeedsTheBoosterInItsZone) {
  {
    Board board({.turn_player = opponent});
    Card booster = board.Place(me, LOCATION_PZONE, kBooster);
    Card scale = board.Place(me, LOCATION_PZONE, kFamilyPendulum);
    Card first = board.Place(me, LOCATION_MZONE, kFamily);
    Card second = board.Place(me, LOCATION_MZONE, kFamily);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    Card other = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    board.Attack(attacker, first).By(me).Trigger(booster).Choose(scale).Resolve();
    EXPECT_TRUE(scale.IsLocation(LOCATION_MZONE));
    // The Booster is still in its zone and could summon itself, and a family monster is destroyed
    // again, so the first summon of the turn is what silences it.
    board.Attack(other, second).NeverOffering(booster).Resolve();
    EXPECT_TRUE(booster.IsLocation(LOCATION_PZONE));
  }
  Board board({.turn_player = opponent});
  Card booster = board.Place(me, LOCATION_PZONE, kBooster);
  Card scale = board.Place(me, LOCATION_PZONE, kFamilyPendulum);
  Card family = board.Place(me, LOCATION_MZONE, kFamily);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // The chosen scale is untouched while the Booster is sent away. The effect depends on its source
  // still being in the zone, so the scale must stay where it is.
  board.Attack(attacker, family)
      .By(me)
      .Trigger(booster)
      .Choose(scale)
      .Meanwhile([&] { Duel::SendtoGrave(booster, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(scale.IsLocation(LOCATION_PZONE));
}

// ---- Battle support

TEST(Performapal, ThePiercerGivesPiercingToTheFamilyAndTheOddEyesOnly) {
  // The defender has 1000 DEF by default, so 2000 ATK pierces for 2000 - 1000 = 1000. The monster
  // outside both sets does no damage at all.
  for (auto [attacker, damage] : {std::pair(kFamily, 1000), {kOddEyes, 1000}, {Plain{}, 0}}) {
    Board board;
    board.Place(me, LOCATION_PZONE, kPiercer);
    // The type and set codes are copied over because the templates carry no ATK of their own, and
    // the attacker needs a known 2000 for the damage to come out.
    Card mine = board.Place(me, LOCATION_MZONE,
                            {.type = attacker.type, .setcodes = attacker.setcodes, .attack = 2000});
    Card theirs = board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEUP_DEFENSE});
    board.Attack(mine, theirs).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - damage);
  }
}

TEST(Performapal, ThePiercerWeakensTheAttackedMonsterForThatDamageCalculation) {
  Board board;
  Card piercer = board.Place(me, LOCATION_MZONE, kPiercer);
  board.Place(me, LOCATION_PZONE, kFamilyPendulum);
  board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL, .setcodes = {SET_ODD_EYES}}, kFaceup);
  // Lying face-down, it does not count. The Piercer, the scale and the Odd-Eyes Spell do, so the
  // target falls by 3 × 100, from 1800 to 1500.
  board.Place(me, LOCATION_MZONE, kFamily, {.position = POS_FACEDOWN_DEFENSE});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
  board.Attack(piercer, theirs).Trigger(piercer).Resolve();
  // Three face-up cards count: 1500 against 1500.
  EXPECT_FALSE(theirs.IsOnField());
  EXPECT_FALSE(piercer.IsOnField());
}

TEST(Performapal, ThePiercersTriggerNeedsAPendulumAttackerAgainstAFaceupMonster) {
  Board board;
  Card piercer = board.Place(me, LOCATION_MZONE, kPiercer);
  // The attacker is no Pendulum Monster, so the Piercer beside it has nothing to answer. It wins
  // with 2000 against 1800 either way, which is why the ATK is checked and not the outcome of the
  // battle.
  Card other = board.Place(me, LOCATION_MZONE, {.attack = 2000});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
  board.Attack(other, theirs).NeverOffering(piercer).Resolve();
  EXPECT_EQ(theirs.GetAttack(), 1800);
}

TEST(Performapal, TheLockerKeepsTheOpponentFromActivatingCardsDuringTheFamilysAttacks) {
  Board board;
  board.Place(me, LOCATION_MZONE, kLocker);
  // It survives its battle, and the lock lasts through the Damage Step.
  Card attacker = board.Place(me, LOCATION_MZONE,
                              {.type = TYPE_EFFECT, .setcodes = {SET_ODD_EYES}, .attack = 3000});
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, {}, EFFECT_FLAG_DAMAGE_STEP);
  Card monster = board.PlaceQuick(opponent, TYPE_MONSTER);
  board.ToBattlePhase().Resolve();
  // The opponent's monster effect may answer the attack, while the trap may not: the lock is on
  // cards, not on monster effects. The trap could otherwise be used as late as the Damage Step
  // because of its property.
  board.Attack(attacker, monster)
      .By(opponent)
      .RespondWhen([] { return Duel::GetAttacker() != Card(); }, monster)
      .NeverOffering(trap)
      .Resolve();
  EXPECT_TRUE(board.CanActivate(trap));
}

// Destroyed by its battle, the attacker is still the one whose attack goes on: the lock lasts to
// the end of that battle.
TEST(Performapal, TheLockerHoldsToTheEndOfTheBattleThatDestroyedItsAttacker) {
  Board board;
  board.Place(me, LOCATION_MZONE, kLocker);
  Card attacker = board.Place(me, LOCATION_MZONE,
                              {.type = TYPE_EFFECT, .setcodes = {SET_ODD_EYES}, .attack = 1000});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, {}, EFFECT_FLAG_DAMAGE_STEP);
  board.ToBattlePhase().Resolve();
  // The attacker loses with 1000 against 2000 and is gone before the battle has ended. The trap is
  // still not offered in that span, and may be activated once the battle is over.
  board.Attack(attacker, theirs).By(opponent).NeverOffering(trap).Resolve();
  EXPECT_TRUE(attacker.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(board.CanActivate(trap));
}

// Once its attacker has moved on, the lock is gone: destroyed by an effect, back on the field as a
// new card, or taken by the opponent.
TEST(Performapal, TheLockerLetsTheOpponentActivateOnceItsAttackerLeftTheBattle) {
  // Three ways out of the battle, each with its name for the trace. What they share is that the
  // card the lock was watching is no longer the attacker in this battle.
  const WhileItWaits befalls[] = {
      {"destroyed by an effect", [](Card c) { Duel::Destroy(c, REASON_EFFECT); }},
      kBanishedAndReturned,
      kTaken,
  };
  for (const WhileItWaits& way : befalls) {
    SCOPED_TRACE(way.what);
    Board board;
    board.Place(me, LOCATION_MZONE, kLocker);
    Card attacker = board.Place(me, LOCATION_MZONE,
                                {.type = TYPE_EFFECT, .setcodes = {SET_ODD_EYES}, .attack = 1000});
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    Card trap = board.PlaceQuick(opponent, TYPE_TRAP, {}, EFFECT_FLAG_DAMAGE_STEP);
    // By the attacker's own trigger as it attacks.
    board.MovesItselfOn(
        attacker, EVENT_ATTACK_ANNOUNCE,
        [befalls = way.befalls](const Call& call) {
          // The callback is also called as a probe, to ask whether the trigger can be used. Moving
          // the card then would change the duel before the trigger is on the chain, so a probe
          // gets the answer alone.
          if (!call.IsProbe()) befalls(call.Handler());
          return true;
        },
        /*forced=*/true);
    board.ToBattlePhase().Resolve();
    // Respond expects the trap to be available during the attack, where the two tests before this
    // one expect that it is never offered.
    board.Attack(attacker, theirs).By(opponent).Respond(trap).Resolve();
    EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  }
}

TEST(Performapal, TheLockerTributesAFamilyMonsterToEndTheOpponentsBattlePhase) {
  Board board({.turn_player = opponent});
  Card locker = board.Place(me, LOCATION_PZONE, kLocker);
  Card tribute = board.Place(me, LOCATION_MZONE, kFamily);
  Card plain = board.Place(me, LOCATION_MZONE, {});
  Card first = board.Place(opponent, LOCATION_MZONE, {});
  Card second = board.Place(opponent, LOCATION_MZONE, {});
  // The family monster is the Tribute, and the attacked monster belongs to no set. The effect thus
  // answers an attack on any monster here, and not just on one of the family.
  board.Attack(first, plain).By(me).Trigger(locker).Choose(tribute).Resolve();
  EXPECT_TRUE(tribute.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 8000);
  // The second monster has not attacked yet. It is the end of the Battle Phase that stops it, and
  // the phase read next is Main Phase 2.
  EXPECT_FALSE(board.CanAttack(second));
  EXPECT_EQ(Duel::GetCurrentPhase(), PHASE_MAIN2);
}

TEST(Performapal, TheLockerThatLeftItsZoneNegatesNothing) {
  Board board({.turn_player = opponent});
  Card locker = board.Place(me, LOCATION_PZONE, kLocker);
  Card tribute = board.Place(me, LOCATION_MZONE, kFamily);
  Card attacked = board.Place(me, LOCATION_MZONE, {.attack = 0});
  Card first = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  // The Tribute is paid before the Locker leaves, so it is lost all the same. My side of the field
  // has changed by then, and the opponent is asked whether to go on with the attack.
  board.Attack(first, attacked)
      .By(me)
      .Trigger(locker)
      .Choose(tribute)
      .Meanwhile([&] { Duel::SendtoHand(locker, REASON_EFFECT); })
      .By(opponent)
      .Yes()  // the attack goes on against what is left
      .Resolve();
  // The attack went through: 2000 against 0 ATK costs 2000, and 8000 - 2000 = 6000.
  EXPECT_EQ(Duel::GetLP(me), 6000);
}

TEST(Performapal, TheLockersNegationIsOncePerTurnAndOnlyInTheOpponentsTurn) {
  Board board({.turn_player = opponent});
  Card locker = board.Place(me, LOCATION_PZONE, kLocker);
  Card tribute = board.Place(me, LOCATION_MZONE, kFamily);
  Card attacked = board.Place(me, LOCATION_MZONE, kFamily);
  Card first = board.Place(opponent, LOCATION_MZONE, {});
  board.Attack(first, attacked).By(me).Trigger(locker).Choose(tribute).Resolve();
  board.EndTurn().Resolve();
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 2000});
  // A family monster is still there to be Tributed, and a new turn has begun, so the Locker stays
  // silent because the attack comes in its own player's turn. The damage is 2000 - 1000 = 1000.
  board.Attack(mine, first).NeverOffering(locker).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
  // An attack that was gone before it could be negated leaves the Battle Phase on, and the
  // negation used up.
  Board again({.turn_player = opponent});
  Card locker_again = again.Place(me, LOCATION_PZONE, kLocker);
  again.Place(me, LOCATION_MZONE, kFamily);
  Card spare = again.Place(me, LOCATION_MZONE, kFamily);
  Card target = again.Place(me, LOCATION_MZONE, {.attack = 3000});
  Card one = again.Place(opponent, LOCATION_MZONE, {});
  Card two = again.Place(opponent, LOCATION_MZONE, {});
  // The attacker goes back to the hand while the Locker's effect waits, so there is no attack left
  // to negate. Ending the Battle Phase depends on that negation, and the phase goes on.
  again.Attack(one, target)
      .By(me)
      .Trigger(locker_again)
      .Choose(spare)
      .Meanwhile([&] { Duel::SendtoHand(one, REASON_EFFECT); })
      .Resolve();
  // One family monster is left to Tribute, yet the effect is not offered again: its use was spent
  // although it did nothing. The attacker runs into 3000 ATK and is destroyed.
  again.Attack(two, target).NeverOffering(locker_again).Resolve();
  EXPECT_FALSE(two.IsOnField());
}

TEST(Performapal, ThePusherRaisesPendulumsAndPushesAChangedAttackFurther) {
  Board board;
  board.Place(me, LOCATION_PZONE, kPusher);
  Card pendulum = board.Place(me, LOCATION_MZONE, kPendulum);
  Card other = board.Place(me, LOCATION_MZONE, {});
  // The raise of 300 comes on top of the default 1000 and reaches the Pendulum Monster alone.
  EXPECT_EQ(pendulum.GetAttack(), 1300);
  EXPECT_EQ(other.GetAttack(), 1000);
  // The effect moves ATK by another 1000 in the direction it already differs from its base. So
  // 1500 becomes 2500, 1500 from a base of 2000 becomes 500, and 500 from a base of 1000 ends at 0
  // instead of -500.
  for (auto [base, change, expected] :
       {std::tuple(1000, 500, 2500), {1000, -500, 0}, {2000, -500, 500}}) {
    Board b;
    Card pusher = b.Place(me, LOCATION_MZONE, kPusher);
    Card target = b.Place(opponent, LOCATION_MZONE, {.attack = base});
    b.Place(opponent, LOCATION_MZONE, {.attack = base});  // unchanged: not a target
    b.Do(me, [&](const Call& call) {
       step::Give(call.Handler(), target, EFFECT_UPDATE_ATTACK, change);
     }).Resolve();
    b.Activate(pusher).Resolve();
    EXPECT_EQ(target.GetAttack(), expected);
    EXPECT_FALSE(b.CanActivate(pusher));
  }
}

TEST(Performapal, ThePushersTargetThatWentBackToItsBaseGetsNothing) {
  Board board;
  Card pusher = board.Place(me, LOCATION_MZONE, kPusher);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  // The handle is kept outside the lambda so that the raise can be taken away later, while the
  // Pusher's effect waits to resolve.
  Effect raise;
  board
      .Do(me,
          [&](const Call& call) {
            raise = step::Give(call.Handler(), target, EFFECT_UPDATE_ATTACK, 500);
          })
      .Resolve();
  // The target is legal when chosen, at 1500 against a base of 1000. With the raise gone there is
  // no difference left to follow, neither up nor down, so nothing is added.
  board.Activate(pusher).Meanwhile([&] { raise.Reset(); }).Resolve();
  EXPECT_EQ(target.GetAttack(), 1000);

  Board turned;  // a target turned face-down gets nothing, nor once it is face-up again
  Card pushing = turned.Place(me, LOCATION_MZONE, kPusher);
  Card flipped = turned.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  turned
      .Do(me,
          [&](const Call& call) { step::Give(call.Handler(), flipped, EFFECT_UPDATE_ATTACK, 500); })
      .Resolve();
  // Giving a new raise after the turn keeps the ATK different from its base, so a missing
  // difference cannot be the reason the Pusher does nothing.
  turned.Activate(pushing)
      .Meanwhile([&] {
        Duel::ChangePosition(flipped, POS_FACEDOWN_DEFENSE);
        step::Give(pushing, flipped, EFFECT_UPDATE_ATTACK, 500);
      })
      .Resolve();
  Duel::ChangePosition(flipped, POS_FACEUP_ATTACK);
  // Turning face-down ended the first raise, and the second gives 1000 + 500 = 1500. Had the
  // Pusher's effect applied as well, the result would be 2500.
  EXPECT_EQ(flipped.GetAttack(), 1500);
}

TEST(Performapal, TheCheerersAttackRaisesTheFamilyUntilTheEndOfTheBattlePhase) {
  Board board;
  board.Place(me, LOCATION_PZONE, kCheerer);
  Card cheerer = board.Place(me, LOCATION_MZONE, kCheerer);
  Card family = board.Place(me, LOCATION_MZONE, kFamily);
  Card other = board.Place(me, LOCATION_MZONE, {});
  // The copy in the Pendulum Zone already gives the family 300, before any attack: 1000 + 300.
  EXPECT_EQ(family.GetAttack(), 1300);
  board.Attack(cheerer).Resolve();
  // The 600 is made of 300 from the scale and 300 from the attack, and the Cheerer gets both
  // itself. After the Battle Phase the second part ends and the scale's part stays, so the family
  // is back at 1300.
  EXPECT_EQ(cheerer.GetAttack(), 1700 + 600);
  EXPECT_EQ(family.GetAttack(), 1600);
  EXPECT_EQ(other.GetAttack(), 1000);
  board.ToMainPhase2().Resolve();
  EXPECT_EQ(family.GetAttack(), 1300);
}

TEST(Performapal, TheHalverHalvesBattleDamageButNotAlone) {
  Board board;
  Card halver = board.Place(me, LOCATION_PZONE, kHalver);
  // Settle lets the card's own condition take effect without any player acting. With the other
  // Pendulum Zone empty, the Halver leaves for the Extra Deck.
  board.Settle().Resolve();
  EXPECT_TRUE(halver.IsLocation(LOCATION_EXTRA));
  Board other({.turn_player = opponent});
  Card kept = other.Place(me, LOCATION_PZONE, kHalver);
  // The card in the other zone is a mere Spell of no set, so any neighbour like this is enough to
  // keep the Halver in place.
  other.Place(me, LOCATION_PZONE, {.type = TYPE_SPELL});
  other.Settle().Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_PZONE));
  Card attacker = other.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  other.Attack(attacker).Resolve();
  // The direct attack deals half of 1500, which is 750.
  EXPECT_EQ(Duel::GetLP(me), 8000 - 750);
}

TEST(Performapal, TheHalverTurnsItselfFaceDownAndDestroysAFacedownCardWhenFlipped) {
  Board board;
  Card halver = board.Place(me, LOCATION_HAND, kHalver);
  Card facedown =
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS}, kFaceup);
  // The summon itself sets off the first effect, which turns the monster face-down. That prepares
  // the second, which needs it to be flipped up again.
  board.SummonByEffect(halver).Trigger(halver).Resolve();
  EXPECT_TRUE(halver.IsFacedown() && halver.IsDefensePos());
  // Two turns pass because a monster cannot be repositioned by its player in the turn it was
  // summoned. The second end of turn brings back my own turn.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // The offer holds the face-down card and leaves out the face-up Continuous Spell on the same
  // side.
  board.Reposition(halver).Trigger(halver).Offering({facedown}).Choose(facedown).Resolve();
  EXPECT_TRUE(facedown.IsLocation(LOCATION_GRAVE));
}

TEST(Performapal, TheHalverFlippedInTheMiddleOfAnEffectStillDestroys) {
  Board board;
  Card halver = board.Place(me, LOCATION_MZONE, kHalver, {.position = POS_FACEDOWN_DEFENSE});
  Card facedown =
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  Card after = board.Place(me, LOCATION_HAND);
  // The flip is followed by another step of the same effect, so the trigger comes up only after
  // that step. It must still be offered then, and not be lost with the moment.
  board.ChangePositionAmidEffect(me, halver, POS_FACEUP_ATTACK, after)
      .Trigger(halver)
      .Choose(facedown)
      .Resolve();
  EXPECT_TRUE(facedown.IsLocation(LOCATION_GRAVE));
}

TEST(Performapal, TheWallSearchesAtTheStartOfEitherBattlePhaseAndThenLeaves) {
  Board board({.turn_player = opponent});
  Card wall = board.Place(me, LOCATION_PZONE, kWall);
  // The two Deck monsters share 300 ATK and differ in DEF alone, 200 against 300, so a slip in
  // reading the DEF would show in what can be searched.
  Card found = board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .attack = 300, .defense = 200});
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .attack = 300, .defense = 300});
  board.ToBattlePhase().By(me).Trigger(wall).Choose(found).Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(found, me.Opponent()));
  EXPECT_FALSE(wall.IsLocation(LOCATION_PZONE));
}

TEST(Performapal, TheWallStaysWhenNothingReachesTheHand) {
  Board board;
  Card wall = board.Place(me, LOCATION_PZONE, kWall);
  Card found = board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .attack = 300, .defense = 200});
  // The one card that could be found goes to the Graveyard first. The Wall's departure depends on
  // something having been added, so it remains in its zone.
  board.ToBattlePhase()
      .Trigger(wall)
      .Meanwhile([&] { Duel::SendtoGrave(found, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(wall.IsLocation(LOCATION_PZONE));
  Board gone;
  Card left = gone.Place(me, LOCATION_PZONE, kWall);
  Card kept = gone.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .attack = 300, .defense = 200});
  // The opposite case: the Deck still holds the card, but the Wall has left its zone. The search
  // depends on the Wall being there, so the Deck is not touched.
  gone.ToBattlePhase()
      .Trigger(left)
      .Meanwhile([&] { Duel::SendtoHand(left, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_DECK));
}

TEST(Performapal, TheWallComesOutAfterABattleLossAndDrawsTheAttacks) {
  Board board({.turn_player = opponent});
  Card wall = board.Place(me, LOCATION_HAND, kWall);
  Card lost = board.Place(me, LOCATION_MZONE, {});
  Card other = board.Place(me, LOCATION_MZONE, {.attack = 500});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  // The Wall comes from the hand after my monster is lost in battle. It is put in Defense Position
  // here so that the later change to Attack Position can be seen.
  board.Attack(attacker, lost).By(me).Trigger(wall).InPosition(POS_FACEUP_DEFENSE).Resolve();
  ASSERT_TRUE(wall.IsLocation(LOCATION_MZONE));
  // A weaker monster with 500 ATK stands beside the Wall, yet the Wall is the one target offered
  // to the attacker.
  board.Attack(second, wall).Offering({wall}).Resolve();
  // It was summoned in Defense Position, so standing in Attack Position after the battle means
  // that it survived and was then turned.
  EXPECT_TRUE(wall.IsLocation(LOCATION_MZONE) && wall.IsAttackPos());
  EXPECT_TRUE(other.IsOnField());
}

TEST(Performapal, TheAnswerToADirectAttackSearchesUnderTheAttackersAttack) {
  Board board({.turn_player = opponent});
  Card answer = board.Place(me, LOCATION_SZONE, kAnswer);
  // The sums are measured against the attacker's 2000 ATK. After the first card with 1200 DEF
  // there is room for 800: the second card fits exactly, while the third makes 1200 + 900 = 2100
  // and is left out.
  Card first = board.Place(me, LOCATION_DECK,
                           {.type = TYPE_EFFECT, .setcodes = {SET_PERFORMAPAL}, .defense = 1200});
  Card fits = board.Place(me, LOCATION_DECK,
                          {.type = TYPE_EFFECT, .setcodes = {SET_PERFORMAPAL}, .defense = 800});
  Card over = board.Place(me, LOCATION_DECK,
                          {.type = TYPE_EFFECT, .setcodes = {SET_PERFORMAPAL}, .defense = 900});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  // The first search comes with the negation, and Yes asks for another. The second offer is
  // narrowed by what the first took, which is why it is checked after the first choice and not
  // before.
  board.Attack(attacker)
      .By(me)
      .Respond(answer)
      .Choose(first)
      .Yes()
      .Offering({fits})
      .Choose(fits)
      .Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_TRUE(first.IsLocation(LOCATION_HAND) && fits.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(over.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(board.WasShown(fits, opponent));
}

// The answer's target test accepts the attacker alone, and only while it is still in the battle.
TEST(Performapal, TheAnswersAttackerIsAValidTargetOnlyWhileInTheBattle) {
  for (const AttackerTargetCase& c : kAttackerWhileInTheBattle) {
    Board board({.turn_player = opponent});
    Card answer = board.Place(me, LOCATION_SZONE, kAnswer);
    board.Place(me, LOCATION_DECK, kFamily);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    Card other = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    // The play is handed over unresolved, with the answer as the response to the attack, so the
    // helper can test targets while the attack is still going on.
    ExpectValidTarget(board.Attack(attacker).By(me).Respond(answer), c, attacker, other);
  }
}

// The attacker banishes itself and comes back as the cost of its own trigger, which goes first: it
// is a new card, out of the battle, and the answer has nothing to target.
TEST(Performapal, TheAnswerDoesNotTargetAnAttackerThatCameBackANewCard) {
  Board board({.turn_player = opponent});
  Card answer = board.Place(me, LOCATION_SZONE, kAnswer);
  board.Place(me, LOCATION_DECK, kFamily);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  Callback comes_back = [](const Call& call) {
    // A probe asks whether the cost could be paid, and nothing may move then. The real call
    // banishes the card and brings it straight back, which makes it a new card.
    if (call.IsProbe()) return true;
    Duel::Remove(call.Handler(), POS_FACEUP, REASON_COST | REASON_TEMPORARY);
    Duel::ReturnToField(call.Handler());
    return true;
  };
  // Forced, the trigger is not left to the player and comes before the answer could respond. By
  // then the battle has lost the attacker it began with.
  board.MovesItselfOn(attacker, EVENT_ATTACK_ANNOUNCE, comes_back, /*forced=*/true);
  board.Attack(attacker).NeverOffering(answer).Resolve();
  EXPECT_TRUE(attacker.IsLocation(LOCATION_MZONE));
}

// The search follows the attacker's ATK at resolution; with the attacker gone there is no attack
// to negate and nothing is searched, but the Extra Deck is locked all the same.
TEST(Performapal, TheAnswerSearchesUnderTheAttackAtResolutionAndLocksRegardless) {
  for (bool gone : {false, true}) {
    SCOPED_TRACE(gone ? "attacker gone" : "attack lowered");
    Board board({.turn_player = opponent});
    Card answer = board.Place(me, LOCATION_SZONE, kAnswer);
    Card high = board.Place(me, LOCATION_DECK,
                            {.type = TYPE_EFFECT, .setcodes = {SET_PERFORMAPAL}, .defense = 1200});
    Card low = board.Place(me, LOCATION_DECK,
                           {.type = TYPE_EFFECT, .setcodes = {SET_PERFORMAPAL}, .defense = 1000});
    Card extra = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    Play play = board.Attack(attacker).By(me).Respond(answer).Meanwhile([&] {
      if (gone) {
        Duel::SendtoGrave(attacker, REASON_EFFECT);
      } else {
        // ATK falls from 2000 to 1000 while the answer waits. Both Deck monsters would fit at
        // activation, but at resolution 1200 DEF is too much and 1000 fits exactly.
        board.Affect(attacker, EFFECT_UPDATE_ATTACK, -1000);
      }
    });
    // Without an attacker there is no search and so no choice to script. The lock on the Extra
    // Deck is checked after both branches, because it must hold in either.
    if (gone) {
      play.Resolve();
      EXPECT_TRUE(high.IsLocation(LOCATION_DECK) && low.IsLocation(LOCATION_DECK));
    } else {
      play.Offering({low}).Choose(low).Resolve();
      EXPECT_TRUE(low.IsLocation(LOCATION_HAND) && high.IsLocation(LOCATION_DECK));
    }
    EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, extra));
  }
}

// Two copies in one chain: the later link negates the attack and searches; the earlier one finds no
// attack left to negate and searches nothing.
TEST(Performapal, TwoAnswersInOneChainSearchOnce) {
  Board board({.turn_player = opponent});
  Card answer = board.Place(me, LOCATION_SZONE, kAnswer);
  Card second = board.Place(me, LOCATION_SZONE, kAnswer);
  Card first = board.Place(me, LOCATION_DECK, kFamily);
  Card left = board.Place(me, LOCATION_DECK, kFamily);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  // The last link resolves first, so the choice and the No belong to the second copy. The earlier
  // link then needs no answer: the attack is already negated and nothing more is searched.
  board.Attack(attacker).By(me).Respond(answer).Respond(second).Choose(first).No().Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(left.IsLocation(LOCATION_DECK));
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(Performapal, TheAnswerLocksTheExtraDeckThroughThePlayersNextTurn) {
  Board board({.turn_player = opponent});
  Card answer = board.Place(me, LOCATION_SZONE, kAnswer);
  board.Place(me, LOCATION_DECK, kFamily);
  Card extra = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Attack(attacker).By(me).Respond(answer).Resolve();
  // It is now my own turn, and the lock must still hold. It falls away with the end of that turn,
  // so the check after the next turn change expects a yes.
  board.EndTurn().Resolve();
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, extra));
  board.EndTurn().Resolve();
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, extra));
}

// ---- The cards without Pendulum mechanics

TEST(Performapal, TheGathererNegatesWithOneCounterAndBanishesAllWithTwo) {
  Board board;
  Card gatherer = board.Place(me, LOCATION_MZONE, kGatherer);
  board.ToBattlePhase().Trigger(gatherer).Resolve();
  EXPECT_EQ(gatherer.GetCounter(kGathered), 1);
  // One counter is not enough for banishing: that effect becomes available at two, later in this
  // test.
  EXPECT_FALSE(board.CanActivate(gatherer));
  board.EndTurn().Resolve();  // the opponent's Battle Phase adds nothing
  Card attacker = board.Place(opponent, LOCATION_MZONE, {});
  // The negation needs the counter but does not spend it, so the count is still 1 afterwards.
  board.Attack(attacker, gatherer).By(me).Trigger(gatherer).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_EQ(gatherer.GetCounter(kGathered), 1);
  Card weak = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  // The attack is not answered a second time this turn. With 500 ATK the monster runs into the
  // Gatherer and is destroyed, which shows that the battle took place.
  board.Attack(weak, gatherer).NeverOffering(gatherer).Resolve();  // once per turn
  EXPECT_FALSE(weak.IsOnField());
  board.EndTurn().Resolve();
  board.ToBattlePhase().Trigger(gatherer).Resolve();
  EXPECT_EQ(gatherer.GetCounter(kGathered), 2);
  // The first test of the banishing is made in Main Phase 2, since the second counter came at the
  // start of this turn's Battle Phase.
  board.ToMainPhase2().Resolve();
  Card mine = board.Place(me, LOCATION_MZONE, {});
  // Kept for the failure message, which names the turn whose End Phase had just passed.
  int turn = Duel::GetTurnCount();
  board.Activate(gatherer).Resolve();
  EXPECT_TRUE(gatherer.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(attacker.IsLocation(LOCATION_REMOVED) && mine.IsLocation(LOCATION_REMOVED));
  // Three ends of turn pass without a return: mine, the opponent's first one and my next. The
  // monsters come back at the fourth, the opponent's second, so a return one End Phase too early
  // is caught by this loop.
  for (int later = 0; later < 3; ++later) {
    board.EndTurn().Resolve();
    EXPECT_TRUE(attacker.IsLocation(LOCATION_REMOVED))
        << "after the End Phase of turn " << turn + later;
  }
  board.EndTurn().Resolve();  // the End Phase of the opponent's second turn
  EXPECT_TRUE(attacker.IsLocation(LOCATION_MZONE) && mine.IsLocation(LOCATION_MZONE));
}

// Taken by the opponent while its link waits, it is still the card the link holds and gets its
// counter; banished and returned, it is a new card and gets none.
TEST(Performapal, TheGathererCountsOnlyWhileTheLinkStillHoldsIt) {
  struct Case {
    WhileItWaits befalls;
    int counters;
  };
  for (Case row : {Case{kTaken, 1}, {kBanishedAndReturned, 0}}) {
    SCOPED_TRACE(row.befalls.what);
    Board board;
    Card gatherer = board.Place(me, LOCATION_MZONE, kGatherer);
    board.ToBattlePhase()
        .Trigger(gatherer)
        .Meanwhile([&] { row.befalls.befalls(gatherer); })
        .Resolve();
    EXPECT_EQ(gatherer.GetCounter(kGathered), row.counters);
  }
}

// The negation asks nothing of the card at resolution: banished and returned meanwhile, it still
// negates the attack.
TEST(Performapal, TheGatherersNegationStandsOnceItMovedOn) {
  Board board({.turn_player = opponent});
  Card gatherer = board.Place(me, LOCATION_MZONE, kGatherer);
  // The counter is put on directly, so the test can start in the opponent's turn without first
  // playing a Battle Phase of mine.
  gatherer.AddCounter(kGathered, 1);
  // With 0 ATK against the default 1000 it would be destroyed and cost me 1000. Its survival and
  // the full Life Points therefore both show that the attack was negated.
  Card ally = board.Place(me, LOCATION_MZONE, {.attack = 0});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {});
  board.Attack(attacker, ally)
      .By(me)
      .Trigger(gatherer)
      .Meanwhile([&] { BanishAndReturn(gatherer); })
      .Resolve();
  EXPECT_TRUE(ally.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(Performapal, TheGatherersTwoCountersNoLongerNegate) {
  Board board({.turn_player = opponent});
  Card gatherer = board.Place(me, LOCATION_MZONE, kGatherer);
  gatherer.AddCounter(kGathered, 2);
  board.Place(me, LOCATION_MZONE, {.attack = 3000});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {});
  board.Attack(attacker, gatherer).By(me).NeverOffering(gatherer).Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(gatherer));  // with only the opponent's monsters to banish
}

TEST(Performapal, TheTributerSummonsItselfForAFamilyMonsterThatIsNoPendulum) {
  Board board;
  Card tributer = board.Place(me, LOCATION_HAND, kTributer);
  Card family = board.Place(me, LOCATION_MZONE, kFamily);
  // The family Pendulum and the monster of no set are near misses, so the offer below holds one
  // card.
  board.Place(me, LOCATION_MZONE, kFamilyPendulum);
  board.Place(me, LOCATION_MZONE, {});
  board.SpecialSummon(tributer).Offering({family}).Choose(family).Resolve();
  EXPECT_TRUE(tributer.IsLocation(LOCATION_MZONE));
  // A second copy may do the same in the same turn, so the summon has no count by name. It needs a
  // new family monster, because the first one was given up.
  Card second = board.Place(me, LOCATION_HAND, kTributer);
  board.Place(me, LOCATION_MZONE, kFamily);
  EXPECT_TRUE(board.CanSpecialSummon(second));
}

TEST(Performapal, TheTributerDiscardsToDestroyAFaceupCard) {
  Board board;
  Card tributer = board.Place(me, LOCATION_MZONE, kTributer);
  Card discarded = board.Place(me, LOCATION_HAND, {});
  Card faceup =
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS}, kFaceup);
  board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  // A second card stays in the hand and the Tributer itself is a legal target, so the later
  // refusal can come only from the effect having been used.
  board.Place(me, LOCATION_HAND, {});
  // The discard comes first, then the target. The Tributer may be chosen itself, and the
  // opponent's face-down monster is not offered.
  board.Activate(tributer).Choose(discarded).Offering({tributer, faceup}).Choose(faceup).Resolve();
  EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE) && faceup.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(tributer));
}

TEST(Performapal, TheReturnerTradesAHighFamilyMonsterForItselfAtQuickTiming) {
  Board board({.turn_player = opponent});
  Card returner = board.Place(me, LOCATION_HAND, kReturner);
  Card second = board.Place(me, LOCATION_HAND, kReturner);
  // Level 5 within the family qualifies. The two monsters after it each miss one condition: one
  // has Level 4, the other has Level 6 but no set.
  Card high = board.Place(me, LOCATION_MZONE,
                          {.type = TYPE_EFFECT, .setcodes = {SET_PERFORMAPAL}, .level = 5});
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .setcodes = {SET_PERFORMAPAL}, .level = 4});
  board.Place(me, LOCATION_MZONE, {.level = 6});
  // The empty effect gives me a chain link to respond to in the opponent's turn. The Returner can
  // thus be used at quick timing and not only on its player's own initiative.
  board.Do(opponent, [](const Call&) {})
      .By(me)
      .Respond(returner)
      .Offering({high})
      .Choose(high)
      .Resolve();
  EXPECT_TRUE(high.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(returner.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(second));  // once per turn by name
}

TEST(Performapal, TheReturnerWithAFullFieldTakesOnlyAMainZoneMonster) {
  // Sequence 2 is a Main Monster Zone and 5 lies beyond the five main ones. Returning the monster
  // from zone 2 frees a place for the Returner, but returning the one from 5 leaves all five main
  // zones full.
  for (int sequence : {2, 5}) {
    Board board;
    Card returner = board.Place(me, LOCATION_HAND, kReturner);
    board.Place(me, LOCATION_MZONE,
                {.type = TYPE_EFFECT, .setcodes = {SET_PERFORMAPAL}, .level = 5},
                {.sequence = sequence});
    // Fills the main zones 0 to 4, passing over the one the family monster already has. With
    // sequence 5 nothing is passed over.
    for (int zone = 0; zone < 5; ++zone) {
      if (zone != sequence) board.Place(me, LOCATION_MZONE, {}, {.sequence = zone});
    }
    EXPECT_EQ(board.CanActivate(returner), sequence < 5) << sequence;
  }
}

TEST(Performapal, TheReturnerNegatesItsBattleTargetAndDestroysWhatItAttacks) {
  Board board;
  Card returner = board.Place(me, LOCATION_MZONE, kReturner);
  board.Place(me, LOCATION_MZONE, kFamily);
  // With 2500 ATK it survives the plain battle with the Returner, as a later test shows, so its
  // place in the Graveyard here comes from the effect.
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 2500});
  Card other = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  // The negation is looked at while the trigger waits, since it holds during the battle, and the
  // monster is destroyed once the play has resolved.
  board.Attack(returner, theirs)
      .Trigger(returner)
      .Inspect([&] { EXPECT_TRUE(theirs.IsDisabled()); })
      .Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(other.IsDisabled());
}

// The battle target's effects are negated while both monsters are still in the battle: turned
// face-down and up, either still is; banished and returned, either is a new card outside it, though
// the battle still names it, and the negation ends.
TEST(Performapal, TheReturnerNegatesOnlyWhileBothAreStillInTheBattle) {
  struct Case {
    WhileItWaits way;
    bool returner_moves;
    bool negated;
  };
  for (const Case& c : {Case{kTurnedFaceDownAndUp, true, true},
                        {kTurnedFaceDownAndUp, false, true},
                        {kBanishedAndReturned, true, false},
                        {kBanishedAndReturned, false, false}}) {
    SCOPED_TRACE(testing::Message() << c.way.what << (c.returner_moves ? " (the returner)" : ""));
    Board board;
    Card returner = board.Place(me, LOCATION_MZONE, kReturner);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 0});
    // It starts out empty and is filled when the trap resolves. An empty value equals neither true
    // nor false, so the check at the end also fails if the trap never ran.
    std::optional<bool> negated;
    Card trap = board.PlaceQuick(
        opponent, TYPE_TRAP, {.operation = [&](const Call&) { negated = theirs.IsDisabled(); }});
    board.ToBattlePhase().Resolve();
    Play play = board.Attack(returner, theirs).By(opponent).Respond(trap).Meanwhile([&] {
      c.way.befalls(c.returner_moves ? returner : theirs);
    });
    // A new attack target makes the attack replayed, and the player declines it.
    const bool replayed = !c.returner_moves && !c.negated;
    (replayed ? play.By(me).No() : play).Resolve();
    EXPECT_EQ(negated, c.negated);
  }
}

// The recorded attack target is destroyed while both are still in the battle: turned face-down and
// up either still is; banished and returned, it is a new card, the target that stays or the
// returner that attacks nothing.
TEST(Performapal, TheReturnerDestroysTheAttackTargetOnlyWhileBothAreInTheBattle) {
  struct Case {
    WhileItWaits way;
    bool returner_moves;
    bool destroyed;
  };
  for (const Case& c :
       {Case{kTurnedFaceDownAndUp, false, true}, Case{kBanishedAndReturned, false, false},
        Case{kTurnedFaceDownAndUp, true, true}, Case{kBanishedAndReturned, true, false}}) {
    SCOPED_TRACE(testing::Message() << c.way.what << (c.returner_moves ? " (the returner)" : ""));
    Board board;
    Card returner = board.Place(me, LOCATION_MZONE, kReturner);
    // The effect needs another face-up family monster beside the Returner. It is left alone in
    // each row, so the outcome depends on the two monsters in the battle.
    board.Place(me, LOCATION_MZONE, kFamily);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
    board.Attack(returner, theirs)
        .Trigger(returner)
        .Meanwhile([&] { c.way.befalls(c.returner_moves ? returner : theirs); })
        .Resolve();
    EXPECT_EQ(theirs.IsLocation(LOCATION_GRAVE), c.destroyed);
  }
}

TEST(Performapal, TheReturnerDestroysOnlyBesideAnotherFaceupFamilyMonster) {
  Board board;
  Card returner = board.Place(me, LOCATION_MZONE, kReturner);
  // Face-down, it does not count as the companion the effect asks for. The attacked monster then
  // survives the battle with its 2500 ATK.
  board.Place(me, LOCATION_MZONE, kFamily, {.position = POS_FACEDOWN_DEFENSE});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
  board.Attack(returner, theirs).NeverOffering(returner).Resolve();
  EXPECT_TRUE(theirs.IsOnField());
}

TEST(Performapal, TheGuardTakesAwayTheDamageOfTheLinkItAnswers) {
  Board board({.turn_player = opponent});
  Card guard = board.Place(me, LOCATION_HAND, kGuard);
  Card burn = board.PlaceQuick(opponent, TYPE_TRAP, action::DamageOpponent(500));
  Card second = board.PlaceQuick(opponent, TYPE_TRAP, action::DamageOpponent(300));
  // The chain is 500 damage, the Guard, then 300 damage. The Guard cancels the link it answered
  // and no other, so 8000 - 300 = 7700 remains.
  board.Activate(burn).By(me).Respond(guard).By(opponent).Respond(second).Resolve();
  EXPECT_TRUE(guard.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 7700);
}

TEST(Performapal, TheGuardShieldsAFamilyOrOddEyesCardForTheTurn) {
  Board board;
  Card guard = board.Place(me, LOCATION_HAND, kGuard);
  // The scale belongs to the family and is offered although it is no monster in play. The monster
  // placed after it has no set code and is left out.
  Card scale = board.Place(me, LOCATION_PZONE, kFamilyPendulum);
  board.Place(me, LOCATION_MZONE, {});
  board.Activate(guard, 1).Offering({scale}).Choose(scale).Resolve();
  // The same destruction is tried twice. It fails now because of the shield and succeeds after the
  // turn has ended, which shows both the protection and its limit.
  board.Destroy(opponent, scale).Resolve();
  EXPECT_TRUE(scale.IsLocation(LOCATION_PZONE));
  board.EndTurn().Resolve();
  board.Destroy(opponent, scale).Resolve();
  EXPECT_FALSE(scale.IsLocation(LOCATION_PZONE));
  Board battle;
  Card other = battle.Place(me, LOCATION_HAND, kGuard);
  // An Odd-Eyes monster is there to be chosen, so it is the Battle Phase that rules the effect
  // out.
  battle.ToBattlePhase().Resolve();
  battle.Place(me, LOCATION_MZONE, kOddEyes);
  EXPECT_FALSE(battle.CanActivate(other, 1));
  Board turned;
  Card guard_turned = turned.Place(me, LOCATION_HAND, kGuard);
  Card monster = turned.Place(me, LOCATION_MZONE, kFamily);
  // The target turns face-down before the Guard's effect resolves and gets no shield, so the
  // opponent's effect destroys it in the same turn.
  turned.Activate(guard_turned, 1)
      .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  turned.Destroy(opponent, monster).Resolve();
  EXPECT_FALSE(monster.IsOnField());
}

TEST(Performapal, TheSenderSendsAFamilyMonsterOrWithBothScalesMayAddIt) {
  Board board;
  Card sender = board.Place(me, LOCATION_HAND, kSender);
  Card family = board.Place(me, LOCATION_DECK, kFamily);
  // Another copy of the Sender and a family Spell are near misses: the first shares the name, the
  // second is no monster.
  board.Place(me, LOCATION_DECK, kSender);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_PERFORMAPAL}});
  board.Summon(sender).Trigger(sender).Offering({family}).Choose(family).Resolve();
  EXPECT_TRUE(family.IsLocation(LOCATION_GRAVE));
  Board scales;
  // With both Pendulum Zones taken a second outcome opens up, and the player is asked which one to
  // use. Neither scale has to belong to the family.
  scales.Place(me, LOCATION_PZONE, kPendulum);
  scales.Place(me, LOCATION_PZONE, kPendulum);
  Card other = scales.Place(me, LOCATION_HAND, kSender);
  Card added = scales.Place(me, LOCATION_DECK, kFamily);
  // Option 0 is the one that adds the card to the hand. The first board has no such question,
  // because without the scales sending is the one way.
  scales.SummonByEffect(other).Trigger(other).Choose(added).Option(0).Resolve();
  EXPECT_TRUE(added.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(scales.WasShown(added, opponent));
}

TEST(Performapal, TheSendersCandidateThatCannotGoToTheGraveyardNeedsBothScales) {
  for (bool both : {false, true}) {
    Board board;
    board.Place(me, LOCATION_PZONE, kPendulum);
    if (both) board.Place(me, LOCATION_PZONE, kPendulum);
    Card sender = board.Place(me, LOCATION_HAND, kSender);
    Card family = board.Place(me, LOCATION_DECK, kFamily);
    // The candidate cannot be sent, so adding it is the only thing left to do with it. With one
    // scale that is closed too and the trigger is not offered; with two, it goes to the hand
    // without an option being asked.
    board.Affect(family, EFFECT_CANNOT_TO_GRAVE);
    if (!both) {
      board.Summon(sender).NeverOffering(sender).Resolve();
      continue;
    }
    board.Summon(sender).Trigger(sender).Choose(family).Resolve();
    EXPECT_TRUE(family.IsLocation(LOCATION_HAND));
  }
}

TEST(Performapal, TheBouncerReturnsTwoPendulumCardsOfTheField) {
  Board board;
  Card bouncer = board.Place(me, LOCATION_GRAVE, kBouncer);
  Card scale = board.Place(me, LOCATION_PZONE,
                           {.type = TYPE_EFFECT | TYPE_PENDULUM, .setcodes = {SET_MAGICIAN}});
  board.Place(me, LOCATION_PZONE, kPendulum);
  Card monster = board.Place(me, LOCATION_MZONE, kPendulum);
  // Two near misses among the monsters: a Pendulum Monster lying face-down, and a family monster
  // that is no Pendulum.
  board.Place(me, LOCATION_MZONE, kPendulum, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(me, LOCATION_MZONE, kFamily);
  Card second = board.Place(me, LOCATION_GRAVE, kBouncer);
  // The Magician scale is offered and the one without a set is not, while the Pendulum Monster
  // needs no set. The two targets are thus one of each kind, and the Bouncer itself is banished.
  board.Activate(bouncer).Offering({scale, monster}).Choose({scale, monster}).Resolve();
  EXPECT_TRUE(bouncer.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(scale.IsLocation(LOCATION_HAND) && monster.IsLocation(LOCATION_HAND));
  // A fresh scale and a fresh Pendulum Monster give the second copy a full pair of targets before
  // it is asked.
  board.Place(me, LOCATION_PZONE, kFamilyPendulum);
  board.Place(me, LOCATION_MZONE, kPendulum);
  EXPECT_FALSE(board.CanActivate(second));  // once per turn by name
}

TEST(Performapal, TheBouncerReturnsNeitherWhenOneTargetLeft) {
  Board board;
  Card bouncer = board.Place(me, LOCATION_GRAVE, kBouncer);
  Card scale = board.Place(me, LOCATION_PZONE, kFamilyPendulum);
  Card monster = board.Place(me, LOCATION_MZONE, kPendulum);
  // One scale and one monster are the only possible pair, so no choice is scripted. With one of
  // the two gone, the other is not returned alone.
  board.Activate(bouncer).Meanwhile([&] { Duel::SendtoGrave(monster, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(scale.IsLocation(LOCATION_PZONE));
  Board single;
  Card other = single.Place(me, LOCATION_GRAVE, kBouncer);
  single.Place(me, LOCATION_PZONE, kFamilyPendulum);
  EXPECT_FALSE(single.CanActivate(other));
}

TEST(Performapal, TheSurvivorOnceSpecialSummonedSurvivesOneBattleATurn) {
  for (bool special : {false, true}) {
    Board board({.turn_player = opponent});
    // The board records how the monster was summoned without playing the summon out. Both runs
    // then meet the same attack, and only the Special Summoned one is protected.
    Card survivor = board.Place(me, LOCATION_MZONE, kSurvivor,
                                {.summoned = special ? SUMMON_TYPE_SPECIAL : SUMMON_TYPE_NORMAL});
    Card first = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    board.Attack(first, survivor).Resolve();
    EXPECT_EQ(survivor.IsLocation(LOCATION_MZONE), special);
    if (!special) continue;
    // The protection covers one battle in a turn, so a second attacker of the same strength
    // destroys it.
    Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    board.Attack(second, survivor).Resolve();
    EXPECT_FALSE(survivor.IsLocation(LOCATION_MZONE));
  }
}

TEST(Performapal, TheSurvivorSwapsItselfForALowFamilyCardAtTheOpponentsEndPhase) {
  Board board;
  Card survivor = board.Place(me, LOCATION_MZONE, kSurvivor);
  Card low = board.Place(me, LOCATION_GRAVE,
                         {.type = TYPE_EFFECT, .setcodes = {SET_PERFORMAPAL}, .level = 3});
  // Level 4 is one too high, so the offer holds the Level 3 card alone.
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .setcodes = {SET_PERFORMAPAL}, .level = 4});
  board.EndTurn().NeverOffering(survivor).Resolve();  // my own End Phase
  board.EndTurn().By(me).Trigger(survivor).Offering({low}).Choose(low).Resolve();
  EXPECT_TRUE(survivor.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(low.IsLocation(LOCATION_HAND));

  Board gone({.turn_player = opponent});  // once it has left the field, nothing comes back
  Card left = gone.Place(me, LOCATION_MZONE, kSurvivor);
  Card kept = gone.Place(me, LOCATION_GRAVE,
                         {.type = TYPE_EFFECT, .setcodes = {SET_PERFORMAPAL}, .level = 3});
  gone.EndTurn()
      .By(me)
      .Trigger(left)
      .Meanwhile([&] { Duel::SendtoHand(left, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(left.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(kept.IsLocation(LOCATION_GRAVE));
}

TEST(Performapal, TheSurvivorReturnsWhenAFamilyMonsterIsSentFromAHand) {
  Board board({.turn_player = opponent});
  Card survivor = board.Place(me, LOCATION_GRAVE, kSurvivor);
  Card theirs = board.Place(opponent, LOCATION_HAND, kFamily);
  // The monster comes from the opponent's hand and is sent by the opponent, yet my Survivor
  // answers: it does not matter whose hand it was.
  board.SendToGrave(opponent, theirs).By(me).Trigger(survivor).Resolve();
  EXPECT_TRUE(survivor.IsLocation(LOCATION_MZONE));
  // Not from a batch that holds it.
  Board batch;
  Card held = batch.Place(me, LOCATION_HAND, kSurvivor);
  Card family = batch.Place(me, LOCATION_HAND, kFamily);
  // The Survivor goes to the Graveyard together with the family monster. It was not lying there
  // when the monster was sent, so it does not answer.
  batch.Do(me, [&](const Call&) { Duel::SendtoGrave(held + family, REASON_EFFECT); })
      .NeverOffering(held)
      .Resolve();
  // In the middle of an effect that goes on.
  Board midway;
  Card waiting = midway.Place(me, LOCATION_GRAVE, kSurvivor);
  Card sent = midway.Place(me, LOCATION_HAND, kFamily);
  Card after = midway.Place(me, LOCATION_HAND);
  // The sending is followed by another step of the same effect. The Survivor is offered once that
  // effect has ended, and still returns.
  midway.SendToGraveAmidEffect(me, sent, after).Trigger(waiting).Resolve();
  EXPECT_TRUE(waiting.IsLocation(LOCATION_MZONE));
  // Once a turn by name: a second copy waits for the next turn.
  Card second = midway.Place(me, LOCATION_GRAVE, kSurvivor);
  Card more = midway.Place(me, LOCATION_HAND, kFamily);
  midway.SendToGrave(me, more).NeverOffering(second).Resolve();
}

TEST(Performapal, TheWeakenerLowersTheOpponentForItsOwnAndItsPlayersOtherSummons) {
  Board board;
  Card weakener = board.Place(me, LOCATION_HAND, kWeakener);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 2000, .defense = 2000});
  board.Summon(weakener).Resolve();
  // One summon takes off 600: 2000 - 600 = 1400, and the next summon of mine brings it to 800.
  EXPECT_EQ(theirs.GetAttack(), 1400);
  EXPECT_EQ(theirs.GetDefense(), 1400);
  board.SummonByEffect(board.Place(me, LOCATION_HAND, {})).Resolve();
  EXPECT_EQ(theirs.GetAttack(), 800);
  // The opponent's own summon takes nothing off. The new monster also keeps its 1000 ATK, so the
  // earlier losses were given to the monsters present then and do not cover later ones.
  Card summoned = board.Place(opponent, LOCATION_HAND, {});
  board.SummonByEffect(summoned).Resolve();
  EXPECT_EQ(theirs.GetAttack(), 800);
  EXPECT_EQ(summoned.GetAttack(), 1000);
}

TEST(Performapal, TheLenderGivesPiercingToAMonsterWithoutIt) {
  Board board;
  Card lender = board.Place(me, LOCATION_MZONE, kLender);
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 2000});
  Card already = board.Place(me, LOCATION_MZONE, {.attack = 2000});
  board.Affect(already, EFFECT_PIERCE);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEUP_DEFENSE});
  // The Lender may choose itself, and the monster that already pierces is left out. The later
  // damage is 2000 - 1000 = 1000.
  board.Activate(lender).Offering({lender, mine}).Choose(mine).Resolve();
  EXPECT_FALSE(board.CanActivate(lender));
  board.Attack(mine, theirs).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
  Board late;
  Card other = late.Place(me, LOCATION_MZONE, kLender);
  // The Battle Phase is entered and left without an attack. In Main Phase 2 the piercing could not
  // be used any more, and the effect is refused although the Lender itself would be a target.
  late.ToBattlePhase().Resolve();
  late.ToMainPhase2().Resolve();
  EXPECT_FALSE(late.CanActivate(other));
}

TEST(Performapal, TheLenderGivesNoPiercingToAMonsterTurnedFaceDown) {
  Board board;
  Card lender = board.Place(me, LOCATION_MZONE, kLender);
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 2000});
  board.Activate(lender)
      .Choose(mine)
      .Meanwhile([mine] { Duel::ChangePosition(mine, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned up again before the check, so the missing effect means that it was never given while
  // the monster lay face-down.
  board.ChangePosition(me, mine, POS_FACEUP_ATTACK).Resolve();
  EXPECT_FALSE(mine.IsHasEffect(EFFECT_PIERCE));
}

// The searcher's return from the Extra Deck declares this card for no player: here it is the
// opponent's.
TEST(Performapal, TheSearchersReturnIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card searcher =
      board.Place(opponent, LOCATION_EXTRA, kSearcher, {.position = POS_FACEUP_DEFENSE});
  board.Place(opponent, LOCATION_HAND, kPendulum);
  board.Activate(searcher)
      .Inspect([searcher] {
        std::optional<OperationInfo> info = Duel::GetOperationInfo(1, CATEGORY_TOHAND);
        // On a missing declaration this leaves the lambda at once, so the two checks below never
        // read an empty value.
        ASSERT_TRUE(info.has_value());
        EXPECT_TRUE(info->cards.IsContains(searcher));
        EXPECT_EQ(info->player, PLAYER_0);
      })
      .Resolve();
}

}  // namespace

// What befalls the Survivor or its target while its End Phase swap waits. Taken, it is still the
// card of the link and is swapped; banished and returned, it is a new card and nothing moves; a
// target banished and put back in the Graveyard is a new card there and stays.
TEST(Performapal, TheSurvivorsSwapFollowsTheCardsThatStillBelongToItsLink) {
  // Each row moves one card and expects two separate results: whether the Survivor reached the
  // Graveyard, and whether the target reached my hand. They can differ, as they do when the target
  // is the card that moved.
  struct Case {
    const char* what;
    bool target;  // what befalls the target instead of the Survivor
    WhileItWaits meanwhile;
    bool swapped, returned;
  };
  const Case cases[] = {
      {"taken", false, kTaken, true, true},
      {"banished and returned", false, kBanishedAndReturned, false, false},
      {"its target banished and put back",
       true,
       {"",
        [](Card c) {
          // The card ends in the Graveyard where it started, but it has been elsewhere in between.
          // Its location alone thus does not tell that the link has lost it.
          Duel::Remove(c, POS_FACEUP, REASON_EFFECT);
          Duel::SendtoGrave(c, REASON_EFFECT | REASON_RETURN);
        }},
       true,
       false},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.what);
    Board board({.turn_player = opponent});
    Card survivor = board.Place(me, LOCATION_MZONE, kSurvivor);
    Card low = board.Place(me, LOCATION_GRAVE,
                           {.type = TYPE_EFFECT, .setcodes = {SET_PERFORMAPAL}, .level = 3});
    board.EndTurn()
        .By(me)
        .Trigger(survivor)
        .Choose(low)
        .Meanwhile([&] {
          one.meanwhile.befalls(one.target ? low : survivor);
          // Guards the row itself: the opponent must control the Survivor when it was taken, and
          // must not otherwise. Without this, a taking that failed would pass as an ordinary swap.
          EXPECT_EQ(survivor.IsControler(opponent), one.meanwhile.befalls == TakeIt);
        })
        .Resolve();
    EXPECT_EQ(survivor.IsLocation(LOCATION_GRAVE), one.swapped);
    // The target must be in my hand even when the opponent has taken the Survivor: the card goes
    // to the player of the effect, not to whoever controls the Survivor by then.
    EXPECT_EQ(low.IsLocation(LOCATION_HAND) && low.IsControler(me), one.returned);
  }
}
