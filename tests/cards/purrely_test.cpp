#include "board.h"

namespace {

constexpr Passcode kKitten = 25550531, kCollector = 24434049, kReformer = 10780049,
                   kShield = 21347668, kGift = 29599813, kHome = 20212491, kNamed = 55584558;

const Plain kLevelOne = {.type = TYPE_EFFECT, .setcodes = {SET_PURRELY}, .level = 1};
const Plain kQuickPlay = {.type = TYPE_SPELL | TYPE_QUICKPLAY, .setcodes = {SET_PURRELY}};

Plain PurrelyXyz(Attribute attribute, int rank = 2) {
  return {.type = TYPE_EFFECT | TYPE_XYZ,
          .setcodes = {SET_PURRELY},
          .attribute = attribute,
          .level = rank};
}

// Summoned, it excavates 3 and may take a Purrely Spell or Trap; the rest go to the bottom in my
// order; with 2 cards in the Deck it is not offered, with 3 it is.
TEST(Purrely, TheKittenExcavatesForAPurrelySpellOrTrap) {
  Board board({.deck = 0});
  Card kitten = board.Place(me, LOCATION_HAND, kKitten);
  board.Place(me, LOCATION_DECK, Plain{});
  Card left = board.Place(me, LOCATION_DECK, Plain{});
  Card trap = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_PURRELY}});
  Card plain = board.Place(me, LOCATION_DECK, Plain{});
  Card monster = board.Place(me, LOCATION_DECK, {.setcodes = {SET_PURRELY}});  // not taken
  board.Summon(kitten).Trigger(kitten).Yes().Offering({trap}).First(plain).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(trap, opponent));
  Group deck = Duel::GetDecktopGroup(me, 4);
  EXPECT_EQ(deck[0], left);
  EXPECT_EQ(deck[2], plain);
  EXPECT_EQ(deck[3], monster);  // at the very bottom

  Board thin({.deck = 2});
  Card other = thin.Place(me, LOCATION_HAND, kKitten);
  thin.Summon(other).NeverOffering(other).Resolve();
  Board three({.deck = 3});
  Card third = three.Place(me, LOCATION_HAND, kKitten);
  three.Summon(third).Decline(third).Resolve();
}

// It reveals the Quick-Play Spell that the Xyz monster lists and becomes that monster, which takes
// the Spell as material too; a public Spell, or another forced material, keeps it from doing so.
TEST(Purrely, TheKittenBecomesTheXyzMonsterThatListsTheRevealedSpell) {
  Board board;
  Card kitten = board.Place(me, LOCATION_MZONE, kKitten);
  Card named = board.Place(me, LOCATION_HAND, kNamed);
  board.Place(me, LOCATION_HAND, kQuickPlay);
  Card collector = board.Place(me, LOCATION_EXTRA, kCollector);
  board.Activate(kitten, 1).Resolve();
  EXPECT_TRUE(board.WasShown(named, opponent));
  EXPECT_TRUE(collector.IsLocation(LOCATION_MZONE) && collector.IsXyzSummoned());
  EXPECT_EQ(collector.GetOverlayGroup().size(), 2);
  EXPECT_EQ(named.GetOverlayTarget(), collector);

  Board shown;
  Card second = shown.Place(me, LOCATION_MZONE, kKitten);
  Card public_spell = shown.Place(me, LOCATION_HAND, kNamed);
  shown.Place(me, LOCATION_EXTRA, kCollector);
  shown.Affect(public_spell, EFFECT_PUBLIC);
  EXPECT_FALSE(shown.CanActivate(second, 1));

  Board forced;
  Card third = forced.Place(me, LOCATION_MZONE, kKitten);
  forced.Place(me, LOCATION_HAND, kNamed);
  forced.Place(me, LOCATION_EXTRA, kCollector);
  Card must = forced.Place(me, LOCATION_MZONE, kLevelOne);
  PlayerEffect(must, LOCATION_MZONE, EFFECT_MUST_BE_MATERIAL, Side::You)
      .SetValue(REASON_XYZ)
      .Register();
  EXPECT_FALSE(forced.CanActivate(third, 1));
}

// Without the named card among its materials only the ignition form works, with it only the quick
// form, and either way once per turn; the Spells and Traps may come from the opponent's Graveyard.
TEST(Purrely, TheCollectorTakesSpellsAndTrapsFromTheGraveyards) {
  Board board;
  Card collector = board.Place(me, LOCATION_MZONE, kCollector);
  Card theirs = board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_TRAP});
  Card mine = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
  board.Place(me, LOCATION_GRAVE, Plain{});
  EXPECT_TRUE(board.CanActivate(collector, 0));
  board.Activate(collector, 0).Choose({theirs, mine}).Resolve();
  EXPECT_EQ(theirs.GetOverlayTarget(), collector);
  EXPECT_EQ(mine.GetOverlayTarget(), collector);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
  EXPECT_FALSE(board.CanActivate(collector, 0));

  Board quick({.turn_player = opponent});
  Card holder = quick.Place(me, LOCATION_MZONE, kCollector);
  quick.Attach(holder, kNamed);
  Card spell = quick.Place(opponent, LOCATION_GRAVE, {.type = TYPE_SPELL});
  quick.Place(opponent, LOCATION_GRAVE, {.type = TYPE_SPELL});
  Card answered = quick.PlaceQuick(opponent);
  quick.Activate(answered).Respond(holder, 0).Choose({spell}).Resolve();
  EXPECT_EQ(spell.GetOverlayTarget(), holder);

  Board both;
  Card slow = both.Place(me, LOCATION_MZONE, kCollector);
  both.Attach(slow, kNamed);
  both.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
  Card used = both.PlaceQuick(me);
  both.Activate(used).Respond(slow, 0).Resolve();
  EXPECT_FALSE(both.CanActivate(slow, 0));
}

// My own Purrely Quick-Play Spell is kept as material and I may banish a monster, itself included,
// until the End Phase; the opponent's Purrely Spell and my Quick-Play Spell of another family are
// not answered.
TEST(Purrely, TheCollectorKeepsMyPurrelyQuickPlaySpells) {
  Board board;
  Card collector = board.Place(me, LOCATION_MZONE, kCollector);
  Card spell = board.Place(me, LOCATION_SZONE, kQuickPlay, {.position = POS_FACEDOWN});
  Activation(spell).Does(action::Recover(100)).Register();
  Card target = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Activate(spell)
      .Respond(collector, 1)
      .Yes()
      .Offering({collector, target})
      .Choose({target})
      .Resolve();
  EXPECT_EQ(spell.GetOverlayTarget(), collector);
  EXPECT_EQ(Duel::GetLP(me), 8100);
  EXPECT_TRUE(target.IsLocation(LOCATION_REMOVED));
  board.EndTurn().Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_MZONE));

  Board other({.turn_player = opponent});
  Card keeper = other.Place(me, LOCATION_MZONE, kCollector);
  Card theirs = other.Place(opponent, LOCATION_SZONE, kQuickPlay, {.position = POS_FACEDOWN});
  Activation(theirs).Register();
  other.Activate(theirs).NeverOffering(keeper).Resolve();
  Board foreign;
  Card idle = foreign.Place(me, LOCATION_MZONE, kCollector);
  foreign.Activate(foreign.PlaceQuick(me, TYPE_SPELL)).NeverOffering(idle).Resolve();

  // Three times a turn.
  Board thrice;
  Card holder = thrice.Place(me, LOCATION_MZONE, kCollector);
  for (int i = 0; i < 4; ++i) {
    Card next = thrice.Place(me, LOCATION_SZONE, kQuickPlay, {.position = POS_FACEDOWN});
    Activation(next).Register();
    if (i < 3) {
      thrice.Activate(next).Respond(holder, 1).No().Resolve();
      EXPECT_EQ(next.GetOverlayTarget(), holder);
    } else {
      thrice.Activate(next).NeverOffering(holder).Resolve();
    }
  }
}

// A Level 1 Purrely monster from the Deck, negated, becomes a Purrely Xyz monster of the target's
// Rank and another Attribute, which takes from the Deck a copy of a Spell the target holds.
TEST(Purrely, TheReformerRebuildsAnXyzMonsterThroughALevelOneMonster) {
  Board board;
  Card reformer = board.Place(me, LOCATION_HAND, kReformer);
  Card target = board.Place(me, LOCATION_MZONE, PurrelyXyz(ATTRIBUTE_DARK));
  Card held = board.Attach(target, kShield);
  board.Attach(target, kGift);
  Card one = board.Place(me, LOCATION_DECK, kLevelOne);
  Card copy = board.Place(me, LOCATION_DECK, kShield);
  Card other_copy = board.Place(me, LOCATION_DECK, kGift);
  Card same = board.Place(me, LOCATION_EXTRA, PurrelyXyz(ATTRIBUTE_DARK));
  Card higher = board.Place(me, LOCATION_EXTRA, PurrelyXyz(ATTRIBUTE_LIGHT, 3));
  Card fresh = board.Place(me, LOCATION_EXTRA, PurrelyXyz(ATTRIBUTE_LIGHT));
  board.Place(me, LOCATION_EXTRA, PurrelyXyz(ATTRIBUTE_WATER));
  board.Activate(reformer).Choose({fresh}).Yes().Choose({copy}).Resolve();
  EXPECT_TRUE(fresh.IsLocation(LOCATION_MZONE) && fresh.IsXyzSummoned());
  EXPECT_EQ(one.GetOverlayTarget(), fresh);
  EXPECT_EQ(copy.GetOverlayTarget(), fresh);
  EXPECT_TRUE(other_copy.IsLocation(LOCATION_DECK));
  EXPECT_EQ(held.GetOverlayTarget(), target);
  EXPECT_TRUE(same.IsLocation(LOCATION_EXTRA) && higher.IsLocation(LOCATION_EXTRA));
}

// Under a module's Rank-Up rule that refuses the material, no monster is a candidate.
TEST(Purrely, TheReformerObeysTheXyzMonstersRankUpRule) {
  Board board;
  Card reformer = board.Place(me, LOCATION_HAND, kReformer);
  board.Place(me, LOCATION_MZONE, kCollector);
  board.Place(me, LOCATION_DECK, kLevelOne);
  Card other = board.Place(me, LOCATION_EXTRA, kCollector);
  EXPECT_FALSE(board.CanActivate(reformer));  // same Attribute
  Duel::GetMetatable(kCollector)->rum_limit = [](Card, Effect) { return false; };
  board.Place(me, LOCATION_MZONE, PurrelyXyz(ATTRIBUTE_LIGHT));
  EXPECT_FALSE(board.CanActivate(reformer));
  Duel::GetMetatable(kCollector)->rum_limit = [](Card, Effect) { return true; };
  EXPECT_TRUE(board.CanActivate(reformer));
  (void)other;
}

// It is not offered when only one more Special Summon is allowed this turn.
TEST(Purrely, TheReformerNeedsTwoSpecialSummons) {
  Board board;
  Card reformer = board.Place(me, LOCATION_HAND, kReformer);
  board.Place(me, LOCATION_MZONE, PurrelyXyz(ATTRIBUTE_DARK));
  board.Place(me, LOCATION_DECK, kLevelOne);
  board.Place(me, LOCATION_EXTRA, PurrelyXyz(ATTRIBUTE_LIGHT));
  EXPECT_TRUE(board.CanActivate(reformer));
  board.Affect(me, EFFECT_LEFT_SPSUMMON_COUNT, 1);
  EXPECT_FALSE(board.CanActivate(reformer));
}

// The next battle or effect damage becomes 0 and then I take damage again; the discard calls a
// Level 1 Purrely monster.
TEST(Purrely, TheShieldCancelsOneHitAndCallsALevelOneMonster) {
  Board board;
  Card shield = board.Place(me, LOCATION_HAND, kShield);
  Card discarded = board.Place(me, LOCATION_HAND, Plain{});
  Card one = board.Place(me, LOCATION_DECK, kLevelOne);
  board.Activate(shield).Yes().Resolve();
  EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(one.IsLocation(LOCATION_MZONE));
  board.Do(opponent, [](const Call&) { Duel::Damage(me, 1000, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  board.Do(opponent, [](const Call&) { Duel::Damage(me, 1000, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7000);

  Board unused;
  unused.Activate(unused.Place(me, LOCATION_HAND, kShield)).Resolve();
  unused.EndTurn().Resolve();
  unused.Do(opponent, [](const Call&) { Duel::Damage(me, 1000, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7000);
}

// As material of a Purrely Xyz monster it draws in the opponent's Standby Phase, not in mine.
TEST(Purrely, TheShieldAsMaterialDrawsInTheOpponentsStandbyPhase) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, PurrelyXyz(ATTRIBUTE_DARK));
  board.Attach(xyz, kShield);
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.EndTurn().Trigger(xyz).NoLongerOffering(xyz).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);
  board.EndTurn().NeverOffering(xyz).Resolve();

  Board plain;
  Card other = plain.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_XYZ, .level = 2});
  plain.Attach(other, kShield);
  plain.EndTurn().NeverOffering(other).Resolve();
}

// Both players gain 1000, and then the discard calls a Level 1 Purrely monster.
TEST(Purrely, TheGiftGivesLifePointsAndCallsALevelOneMonster) {
  Board board;
  Card gift = board.Place(me, LOCATION_HAND, kGift);
  Card discarded = board.Place(me, LOCATION_HAND, Plain{});
  Card one = board.Place(me, LOCATION_DECK, kLevelOne);
  board.Activate(gift).Yes().Resolve();
  EXPECT_EQ(Duel::GetLP(me), 9000);
  EXPECT_EQ(Duel::GetLP(opponent), 9000);
  EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(one.IsLocation(LOCATION_MZONE));
}

// As material of a Purrely Xyz monster it sends a card of mine and takes an opponent's card as
// material.
TEST(Purrely, TheGiftAsMaterialTakesAnOpponentsCard) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, PurrelyXyz(ATTRIBUTE_DARK));
  board.Attach(xyz, kGift);
  Card spent = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
                           {.position = POS_FACEUP});
  Card kept = board.Place(me, LOCATION_MZONE, Plain{});
  Card taken = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Place(opponent, LOCATION_MZONE, Plain{});  // left for a second use
  board.Activate(xyz).Choose({spent}).Choose({taken}).Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(spent.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(taken.GetOverlayTarget(), xyz);
  EXPECT_FALSE(board.CanActivate(xyz));
}

// Destroyed by the opponent, a Purrely Xyz monster of mine calls a Level 1 Purrely monster, once
// per turn; destroyed by me, it calls nothing.
TEST(Purrely, TheHomeReplacesAnXyzMonsterLostToTheOpponent) {
  Board board;
  board.Place(me, LOCATION_FZONE, kHome);
  Card first = board.Place(me, LOCATION_MZONE, PurrelyXyz(ATTRIBUTE_DARK));
  Card second = board.Place(me, LOCATION_MZONE, PurrelyXyz(ATTRIBUTE_DARK));
  Card mine = board.Place(me, LOCATION_MZONE, PurrelyXyz(ATTRIBUTE_DARK));
  Card one = board.Place(me, LOCATION_GRAVE, kLevelOne);
  Card two = board.Place(me, LOCATION_DECK, kLevelOne);
  board.Destroy(me, mine).Resolve();
  EXPECT_TRUE(one.IsLocation(LOCATION_GRAVE) && two.IsLocation(LOCATION_DECK));
  board.Destroy(opponent, first).By(me).Choose({one}).Resolve();
  EXPECT_TRUE(one.IsLocation(LOCATION_MZONE));
  board.Destroy(opponent, second).Resolve();
  EXPECT_TRUE(two.IsLocation(LOCATION_DECK));

  // The monster may come from the Deck.
  Board deck;
  deck.Place(me, LOCATION_FZONE, kHome);
  Card lost = deck.Place(me, LOCATION_MZONE, PurrelyXyz(ATTRIBUTE_DARK));
  Card called = deck.Place(me, LOCATION_DECK, kLevelOne);
  deck.Destroy(opponent, lost).Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
}

// The Xyz target while the End Phase attach waits: taken by the opponent, or turned face-down and
// back, it is still the target and takes the Spell; banished and returned, it is a new card, and
// the Spell stays in the Deck.
TEST(Purrely, TheHomesAttachTargetWhileItWaits) {
  for (Disturbance way :
       {Disturbance::kTaken, Disturbance::kTurnedAndBack, Disturbance::kPutBack}) {
    SCOPED_TRACE(static_cast<int>(way));
    Board board;
    Card field = board.Place(me, LOCATION_FZONE, kHome);
    Card xyz = board.Place(me, LOCATION_MZONE, PurrelyXyz(ATTRIBUTE_DARK));
    Card stored = board.Place(me, LOCATION_DECK, kQuickPlay);
    board.EndTurn().Trigger(field).Meanwhile([&] { Undergo(xyz, way); }).Resolve();
    bool fed = way != Disturbance::kPutBack;
    EXPECT_EQ(stored.GetOverlayTarget() == xyz, fed);
    EXPECT_EQ(stored.IsLocation(LOCATION_DECK), !fed);
  }
}

// The monsters it shields are those Special Summoned this turn; in the End Phase it attaches a
// Purrely Quick-Play Spell to a Purrely Xyz monster, the opponent's too.
TEST(Purrely, TheHomeShieldsNewcomersAndFeedsXyzMonsters) {
  Board board;
  Card home = board.Place(me, LOCATION_FZONE, kHome);
  Card newcomer = board.Place(me, LOCATION_HAND, kLevelOne);
  Card old = board.Place(me, LOCATION_MZONE, kLevelOne);
  board.SummonByEffect(newcomer).Resolve();
  Card watcher = board.PlaceTargetWatcher(opponent);
  Card removal =
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  Activation(removal).Does(action::DestroyTarget(Theirs(LOCATION_MZONE))).Register();
  board.Activate(removal).By(opponent).Offering({old}).Choose({old}).Resolve();
  (void)watcher;

  Card theirs = board.Place(opponent, LOCATION_MZONE, PurrelyXyz(ATTRIBUTE_DARK));
  board.Place(me, LOCATION_MZONE, PurrelyXyz(ATTRIBUTE_LIGHT));
  Card spell = board.Place(me, LOCATION_GRAVE, kQuickPlay);
  board.Place(me, LOCATION_DECK, kQuickPlay);  // left for a second use
  board.EndTurn().Trigger(home).Choose({theirs}).Choose({spell}).NoLongerOffering(home).Resolve();
  EXPECT_EQ(spell.GetOverlayTarget(), theirs);

  // The Spell may come from the Deck.
  Board deck;
  Card field = deck.Place(me, LOCATION_FZONE, kHome);
  Card xyz = deck.Place(me, LOCATION_MZONE, PurrelyXyz(ATTRIBUTE_DARK));
  Card stored = deck.Place(me, LOCATION_DECK, kQuickPlay);
  deck.EndTurn().Trigger(field).Resolve();
  EXPECT_EQ(stored.GetOverlayTarget(), xyz);
}

}  // namespace
