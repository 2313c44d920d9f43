/*
 * Plays short scripted duels with three cards and checks when their effects are offered, which
 * cards they may take and where those cards end up. Each case lays its cards on a new Board, so
 * once-per-turn limits and leftover cards do not carry over from one case to another. A call such
 * as Activate or SummonByEffect starts a play, the calls chained to it answer its choices in
 * order, and Resolve finishes it before locations are read. Refusals are mostly checked with a
 * valid candidate in place, so that the rule under test explains them and not a lack of cards.
 */
#include "board.h"
#include "summon_kinds.h"

namespace {

constexpr Passcode kCub = 10966439, kFeast = 29369059, kLink = 30581601;

// It carries no Yummy setcode, so tests that use it match on attribute and race alone.
const Plain kLightBeast = {.attribute = ATTRIBUTE_LIGHT, .race = RACE_BEAST};
const Plain kYummyField = {.type = TYPE_SPELL | TYPE_FIELD, .setcodes = {SET_YUMMY}};
const Plain kYummyTrap = {.type = TYPE_TRAP | TYPE_CONTINUOUS, .setcodes = {SET_YUMMY}};

TEST(Yummy, TheCubSummonsItselfBesideOnlyFaceUpLightBeasts) {
  struct Case {
    Plain beside;
    Position position;
    bool offered;
  };
  // The first row passes, and each later row changes one thing: the position, the attribute or the
  // race.
  for (const Case& test :
       {Case{kLightBeast, POS_FACEUP_ATTACK, true},
        {kLightBeast, POS_FACEDOWN_DEFENSE, false},
        {{.attribute = ATTRIBUTE_DARK, .race = RACE_BEAST}, POS_FACEUP_ATTACK, false},
        {{.attribute = ATTRIBUTE_LIGHT, .race = RACE_FAIRY}, POS_FACEUP_ATTACK, false}}) {
    Board board;
    board.Place(me, LOCATION_MZONE, test.beside, {.position = test.position});
    EXPECT_EQ(board.CanActivate(board.Place(me, LOCATION_HAND, kCub), 0), test.offered);
  }
  // With no monster laid on the field the cub is still offered, so an empty field meets the
  // condition too.
  Board board;
  Card cub = board.Place(me, LOCATION_HAND, kCub);
  Card second = board.Place(me, LOCATION_HAND, kCub);
  board.Activate(cub, 0)
      .Inspect([&] { ExpectDeclared(0, CATEGORY_SPECIAL_SUMMON, cub, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(cub.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(second, 0));
}

// Summoned otherwise than by a Synchro monster's effect it offers only the Graveyard.
TEST(Yummy, TheCubRecoversAYummySpellOrTrap) {
  Board board;
  Card cub = board.Place(me, LOCATION_HAND, kCub);
  Card trap = board.Place(me, LOCATION_GRAVE, kYummyTrap);
  // This Field Spell must be missing from the offered list below, where the trap stands alone.
  board.Place(me, LOCATION_DECK, kYummyField);
  board.Summon(cub).Trigger(cub).Offering({trap}).Choose({trap}).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_HAND));
  // The first trap is now in the hand, so another is needed in the Graveyard; without it the
  // second cub would have nothing to recover and its silence would prove nothing.
  board.Place(me, LOCATION_GRAVE, kYummyTrap);
  Card second = board.Place(me, LOCATION_HAND, kCub);
  board.SummonByEffect(second).NeverOffering(second).Resolve();
}

// Summoned by a Synchro monster's effect it may place a Yummy Field Spell or Continuous card from
// the Deck or face-up banishment instead, with nothing in the Graveyard.
TEST(Yummy, TheCubPlacesACardWhenASynchroSummonedIt) {
  Board board;
  Card cub = board.Place(me, LOCATION_HAND, kCub);
  Card field = board.Place(me, LOCATION_DECK, kYummyField);
  Card trap = board.Place(me, LOCATION_REMOVED, kYummyTrap);
  board.Place(me, LOCATION_REMOVED, kYummyField, {.position = POS_FACEDOWN});
  // The last argument of Do gives the acting effect the types of a Synchro monster, which is what
  // opens the placement.
  board
      .Do(
          me, [&](const Call&) { Duel::SpecialSummon(cub, me); },
          TYPE_MONSTER | TYPE_EFFECT | TYPE_SYNCHRO)
      .Trigger(cub)
      .Offering({field, trap})
      .Choose({trap})
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE) && trap.IsFaceup());

  // The counterpart: the same Field Spell is in the Deck, but the summoning effect is not a
  // Synchro monster's and the Graveyard is empty, so the cub has nothing to offer.
  Board spell;
  Card other = spell.Place(me, LOCATION_HAND, kCub);
  spell.Place(me, LOCATION_DECK, kYummyField);
  spell.SummonByEffect(other).NeverOffering(other).Resolve();
}

// Under rules where its trigger goes with it, the cub is destroyed and then banished by the same
// Synchro monster's effect that summoned it, and so no longer knows how it was summoned: its
// summon was still a Special Summon, and the placement is offered.
TEST(Yummy, TheCubThatMovedOnStillPlacesACard) {
  Board board({.mode = DUEL_MODE_MR4});
  Card cub = board.Place(me, LOCATION_HAND, kCub);
  Card field = board.Place(me, LOCATION_DECK, kYummyField);
  board
      .Do(
          me,
          [cub](const Call&) {
            // All three moves happen inside one effect, so the cub has already left the field when
            // its trigger is answered.
            Duel::SpecialSummon(cub, me);
            Duel::Destroy(cub, REASON_EFFECT);
            Duel::Remove(cub, POS_FACEUP, REASON_EFFECT);
          },
          TYPE_MONSTER | TYPE_EFFECT | TYPE_SYNCHRO)
      .Trigger(cub)
      .Choose({field})
      .Resolve();
  // Guards the premise: if the cub still counted as Special Summoned here, the placement would not
  // show that the earlier summon is remembered.
  ASSERT_TRUE(cub.IsLocation(LOCATION_REMOVED) && !cub.IsSpecialSummoned());
  EXPECT_TRUE(field.IsLocation(LOCATION_FZONE));
}

// A Pendulum Summon between Synchro Scales has no summoning effect: only the Graveyard is offered.
TEST(Yummy, TheCubPlacesNothingAfterAPendulumSummon) {
  Board board;
  Card cub = board.Place(me, LOCATION_HAND, kCub);
  Card trap = board.Place(me, LOCATION_GRAVE, kYummyTrap);
  board.Place(me, LOCATION_DECK, kYummyField);
  // The Scales are Synchro cards, so a check that looked at them and not at a summoning effect
  // would wrongly add the Field Spell to the offer.
  LaySummon(board, SummonKind::kPendulum, {.type = TYPE_SYNCHRO}, me, cub)
      .play.Trigger(cub)
      .Offering({trap})
      .Choose({trap})
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_HAND));
}

TEST(Yummy, TheFeastReturnsTwoLightBeastsWithTwoOpposingCards) {
  Board board;
  Card feast = board.Place(me, LOCATION_SZONE, kFeast);
  Card a = board.Place(me, LOCATION_MZONE, kLightBeast);
  Card b = board.Place(me, LOCATION_MZONE, kLightBeast);
  board.Place(me, LOCATION_MZONE);
  Card x = board.Place(opponent, LOCATION_MZONE);
  Card y = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  // One opposing target is destroyed while the effect waits; the other three must still go back to
  // the hand.
  board.Activate(feast)
      .Choose({a, b, x, y})
      .Meanwhile([&] { Duel::Destroy(y, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_HAND) && b.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(x.IsLocation(LOCATION_HAND));
}

// The large pool: six LIGHT Beasts of mine and twelve cards of the opponent's, on two full fields.
TEST(Yummy, TheFeastTakesTwoOfMineWithTwoOfAFullOpposingField) {
  Board board;
  Card feast = board.Place(me, LOCATION_SZONE, kFeast);
  Group mine = board.Fill(me, LOCATION_MZONE, 5, kLightBeast);
  mine.AddCard(board.Place(me, LOCATION_EMZONE, kLightBeast, {.sequence = 0}));
  // The opponent's monsters are LIGHT Beasts as well, so the offer of mine below also shows that
  // control counts, not just attribute and race.
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 5, kLightBeast) +
                 board.Fill(opponent, LOCATION_SZONE, 5, {.type = TYPE_TRAP});
  theirs.AddCard(board.Place(opponent, LOCATION_EMZONE, {}, {.sequence = 1}));
  theirs.AddCard(board.Place(opponent, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD}));
  // The opponent's two are picked first, and all six of mine must still be on offer afterwards.
  board.Activate(feast)
      .Choose({theirs[0], theirs[7]})
      .Offering({mine[0], mine[1], mine[2], mine[3], mine[4], mine[5]})
      .Choose({mine[1], mine[5]})
      .Resolve();
  for (Card c : {theirs[0], theirs[7], mine[1], mine[5]}) EXPECT_TRUE(c.IsLocation(LOCATION_HAND));
  // The opponent started with 5 + 5 + 1 + 1 = 12 cards on the field, and two went back.
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_ONFIELD), 10);
}

// Each option is once per turn for its player: the summon again is refused, the others stay open.
TEST(Yummy, TheFeastSummonsOnceAndRecoversAFieldSpell) {
  Board board;
  Card feast = board.Place(me, LOCATION_SZONE, kFeast);
  Card monster = board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .setcodes = {SET_YUMMY}});
  board.Activate(feast).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(monster.IsHasEffect(EFFECT_CANNOT_DIRECT_ATTACK));
  Card second = board.Place(me, LOCATION_SZONE, kFeast);
  // Gives the second copy a monster to summon, so its refusal comes from the used option.
  board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT, .setcodes = {SET_YUMMY}});
  EXPECT_FALSE(board.CanActivate(second));
  // This Field Spell has no Yummy setcode and is still returned; its arrival makes the copy
  // refused just above usable.
  Card field = board.Place(me, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD});
  board.Activate(second).Resolve();
  EXPECT_TRUE(field.IsLocation(LOCATION_HAND));
}

TEST(Yummy, TheFeastMayPlaceTheReturnedFieldSpell) {
  Board board;
  Card feast = board.Place(me, LOCATION_SZONE, kFeast);
  Card field = board.Place(me, LOCATION_GRAVE, kYummyField);
  board.Activate(feast).Yes().Resolve();
  EXPECT_TRUE(field.IsLocation(LOCATION_FZONE) && field.IsFaceup());
}

TEST(Yummy, TheLinkTakesOneLowLightBeast) {
  struct Case {
    Plain material;
    bool summonable;
  };
  // Levels 4 and 5 sit on either side of the limit; the last two rows keep level 4 and change only
  // race or attribute.
  for (const Case& test :
       {Case{{.attribute = ATTRIBUTE_LIGHT, .race = RACE_BEAST, .level = 4}, true},
        {{.attribute = ATTRIBUTE_LIGHT, .race = RACE_BEAST, .level = 5}, false},
        {{.attribute = ATTRIBUTE_LIGHT, .race = RACE_ZOMBIE, .level = 4}, false},
        {{.attribute = ATTRIBUTE_DARK, .race = RACE_BEAST, .level = 4}, false}}) {
    Board board;
    board.Place(me, LOCATION_MZONE, test.material);
    EXPECT_EQ(board.CanSpecialSummon(board.Place(me, LOCATION_EXTRA, kLink)), test.summonable);
  }
}

// Placed or not, the trigger locks Link-3 and higher Link Summons only.
TEST(Yummy, TheLinkPlacesAFieldSpellAndLocksBigLinks) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, kLink);
  Card field = board.Place(me, LOCATION_DECK, kYummyField);
  Card other = board.Place(me, LOCATION_HAND, kYummyField);
  board.SummonByEffect(link).Trigger(link).Offering({field, other}).Choose({field}).Resolve();
  EXPECT_TRUE(field.IsLocation(LOCATION_FZONE));
  Card second = board.Place(me, LOCATION_EXTRA, kLink);
  // The other Field Spell is still in the hand, so the second trigger is not silent for want of a
  // card.
  board.SummonByEffect(second).NeverOffering(second).Resolve();
  // For a Link monster the level field holds its Link Rating, so these two stand just inside and
  // just outside the lock.
  Card big = board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_LINK, .level = 3});
  Card small = board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_LINK, .level = 2});
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, big, {.type = SUMMON_TYPE_LINK}));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, small, {.type = SUMMON_TYPE_LINK}));
  // Without the Link Summon type the same Link-3 monster is allowed: the lock is on the kind of
  // summon, not on the monster.
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, big));
}

// At quick speed, for 100 LP, a Synchro Summon whose materials hold a Yummy card; once per chain.
TEST(Yummy, TheLinkSynchroSummonsWithAYummyMaterial) {
  Board board({.turn_player = opponent});
  Card link = board.Place(me, LOCATION_MZONE, kLink, {.sequence = 5});
  Card tuner = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_TUNER, .level = 1});
  Card other = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .level = 2});
  Card synchro = board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_SYNCHRO, .level = 3});
  Synchro::AddProcedure(synchro);
  // Tuner 1 + other 2 already makes the Synchro monster's level 3, so only the missing Yummy
  // material can explain the refusal.
  EXPECT_FALSE(board.CanActivate(link));
  // Level 2 again, so it can stand in for the other monster in the same sum.
  Card yummy =
      board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .setcodes = {SET_YUMMY}, .level = 2});
  board.Activate(link)
      .Inspect([] {})
      .NoLongerOffering(link)  // once per chain
      .Choose({tuner})
      .Choose({yummy})
      .Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(me), 7900);
  // The sum 1 + 2 is complete with the Yummy card, so this monster is not used.
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
}

}  // namespace
