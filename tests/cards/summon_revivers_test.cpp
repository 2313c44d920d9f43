/*
 * Checks monsters that bring others back from the Graveyard, or call them from the hand, when they
 * are summoned. Each duel sets up a Board, scripts the summon and its trigger, and then reads
 * where the revived cards lie and whether they are negated. A table drives the behaviour several
 * cards share, and separate tests take up limits, immunity, targets lost before resolution and
 * lack of room. Several tests summon more than once on one Board, so earlier uses and occupied
 * zones shape what a later summon may do.
 */
#include "board.h"

namespace {

const Plain kEffectMonster = {.type = TYPE_EFFECT};

bool IsNegated(Card c) { return c.IsDisabled(); }

struct Reviver {
  Passcode code;
  // The two differ in what the card's condition turns on: with a limit of 500 attack, for
  // instance, 500 is wanted and 600 is the near miss.
  Plain wanted, near_miss;
  Position position;
  bool once_per_turn;
};

// One passcode has two rows because either 0 attack or 0 defence qualifies a DARK monster. Their
// near misses fail on level in one row and on attribute in the other.
const Reviver kRevivers[] = {
    {14943837,
     {.type = TYPE_EFFECT, .attack = 500},
     {.type = TYPE_EFFECT, .attack = 600},
     POS_FACEUP_ATTACK,
     false},
    {18837926, {.type = TYPE_EFFECT}, {.type = TYPE_EFFECT, .level = 5}, POS_FACEUP_DEFENSE, false},
    {24062258,
     {.type = TYPE_EFFECT, .attribute = ATTRIBUTE_DARK, .attack = 0},
     {.type = TYPE_EFFECT, .attribute = ATTRIBUTE_DARK, .level = 3, .attack = 0},
     POS_FACEUP_DEFENSE,
     true},
    {24062258,
     {.type = TYPE_EFFECT, .attribute = ATTRIBUTE_DARK, .defense = 0},
     {.type = TYPE_EFFECT, .attribute = ATTRIBUTE_LIGHT, .defense = 0},
     POS_FACEUP_DEFENSE,
     true},
    {28637168,
     {.type = TYPE_EFFECT, .level = 3},
     {.type = TYPE_EFFECT, .level = 2},
     POS_FACEUP_ATTACK,
     true},
};

TEST(SummonRevivers, EachRevivesItsKindNegatedWithinItsLimit) {
  for (const Reviver& row : kRevivers) {
    SCOPED_TRACE(row.code);
    Board board;
    // A turn normally allows one Normal Summon. The second copy below needs another, and without
    // it the once-per-turn check could not be reached in the same turn.
    board.Affect(me, EFFECT_SET_SUMMON_COUNT_LIMIT, 2);
    Card c = board.Place(me, LOCATION_HAND, row.code);
    Card wanted = board.Place(me, LOCATION_GRAVE, row.wanted);
    Card near_miss = board.Place(me, LOCATION_GRAVE, row.near_miss);
    board.Place(opponent, LOCATION_GRAVE, row.wanted);
    // The opponent's Graveyard holds an identical card, so Offering with a single entry proves
    // that only the player's own Graveyard is searched and that the near miss is not selectable.
    board.Summon(c).Trigger(c).Offering({wanted}).Choose(wanted).Resolve();
    EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(wanted.IsPosition(row.position));
    EXPECT_TRUE(IsNegated(wanted));
    EXPECT_TRUE(near_miss.IsLocation(LOCATION_GRAVE));

    Card second = board.Place(me, LOCATION_HAND, row.code);
    Card again = board.Place(me, LOCATION_GRAVE, row.wanted);
    Play summon = board.Summon(second);
    // A fresh target already waits in the Graveyard and zones are free, so only the spent use can
    // withhold the offer. Rows without that limit must revive again.
    if (row.once_per_turn) {
      summon.NeverOffering(second).Resolve();
    } else {
      summon.Trigger(second).Choose(again).Resolve();
      EXPECT_TRUE(again.IsLocation(LOCATION_MZONE));
    }
    Card special = board.Place(me, LOCATION_HAND, row.code);
    board.SummonByEffect(special).NeverOffering(special).Resolve();
  }
}

TEST(SummonRevivers, ARevivedMonsterStaysNegatedUntilItIsTurnedFaceDown) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 18837926);
  Card dead = board.Place(me, LOCATION_GRAVE, kEffectMonster);
  board.Summon(c).Trigger(c).Resolve();
  // Turning the reviver face-down must not lift the negation, which therefore does not depend on
  // the reviver staying face-up.
  board.ChangePosition(me, c, POS_FACEDOWN_DEFENSE).Resolve();
  EXPECT_TRUE(IsNegated(dead));
  // Going face-down ends the negation, but the result can be read only after the monster is turned
  // up again.
  board.ChangePosition(me, dead, POS_FACEDOWN_DEFENSE).Resolve();
  board.ChangePosition(me, dead, POS_FACEUP_ATTACK).Resolve();
  EXPECT_FALSE(IsNegated(dead));
}

TEST(SummonRevivers, TheForcedNegationReachesAnUnaffectedMonster) {
  for (Passcode code : {14943837, 18837926}) {
    SCOPED_TRACE(code);
    Board board;
    Card c = board.Place(me, LOCATION_HAND, code);
    Card dead = board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .attack = 0});
    // The condition turns away every effect whose owner is not the card holding the immunity, so
    // the reviver's negation counts as foreign. Both cards still manage the summon, but only
    // 14943837 gets its negation through.
    board.Affect(dead, EFFECT_IMMUNE_EFFECT,
                 [](Effect e, Effect te) { return te.GetOwner() != e.GetHandler(); });
    board.Summon(c).Trigger(c).Resolve();
    EXPECT_TRUE(dead.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(IsNegated(dead), code == 14943837);
  }
}

TEST(SummonRevivers, ATargetGoneFromTheGraveyardStaysWhereItWent) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 28637168);
  Card dead = board.Place(me, LOCATION_GRAVE, {.level = 3});
  board.Summon(c)
      .Trigger(c)
      .Meanwhile([&] { Duel::Remove(dead, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(dead.IsLocation(LOCATION_REMOVED));
}

TEST(SummonRevivers, NoRevivalWithoutAFreeZone) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 18837926);
  // Four monsters and the summoned one fill all five zones, so the effect must not be offered even
  // with a monster in the Graveyard.
  board.Fill(me, LOCATION_MZONE, 4);
  board.Place(me, LOCATION_GRAVE);
  board.Summon(c).NeverOffering(c).Resolve();
}

TEST(SummonRevivers, TheDragonTunerJoinsNoLevelFourAndServesOnlyDragons) {
  struct Case {
    Race synchro;
    int other_level;
    bool allowed;
  };
  // The first row is the allowed case, and each later one changes a single thing: the partner's
  // level from 3 to 4, or the Synchro Monster's type from Dragon to Warrior.
  for (Case row :
       {Case{RACE_DRAGON, 3, true}, Case{RACE_DRAGON, 4, false}, Case{RACE_WARRIOR, 3, false}}) {
    SCOPED_TRACE(row.other_level);
    Board board;
    board.Place(me, LOCATION_MZONE, 14943837);
    board.Place(me, LOCATION_MZONE, {.level = row.other_level});
    Card synchro =
        board.Place(me, LOCATION_EXTRA,
                    {.type = TYPE_SYNCHRO, .race = row.synchro, .level = 3 + row.other_level});
    Synchro::AddProcedure(synchro);
    EXPECT_EQ(board.CanSpecialSummon(synchro), row.allowed);
  }
}

TEST(SummonRevivers, TheFiendCallsATunerOnlyWhileItIsAlone) {
  for (Location from : {LOCATION_HAND, LOCATION_GRAVE}) {
    SCOPED_TRACE(from);
    Board board;
    Card c = board.Place(me, LOCATION_HAND, 14886469);
    Card tuner =
        board.Place(me, from, {.type = TYPE_TUNER | TYPE_EFFECT, .race = RACE_FIEND, .level = 3});
    // This tuner keeps the default level and the next card is no tuner, so each decoy fails one
    // requirement. With no Choose in the script, the level 3 tuner has to be the one that arrives.
    board.Place(me, from, {.type = TYPE_TUNER | TYPE_EFFECT, .race = RACE_FIEND});
    board.Place(me, from, {.type = TYPE_EFFECT, .race = RACE_FIEND, .level = 3});
    board.SummonByEffect(c).Trigger(c).Resolve();
    EXPECT_TRUE(tuner.IsLocation(LOCATION_MZONE));
    EXPECT_FALSE(IsNegated(tuner));
  }
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 14886469);
  // A face-down monster counts as company too, so the effect is withheld although a fitting tuner
  // is in the hand.
  board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(me, LOCATION_HAND, {.type = TYPE_TUNER, .race = RACE_FIEND, .level = 3});
  board.Summon(c).NeverOffering(c).Resolve();
}

TEST(SummonRevivers, TheFiendAnswersASummonInTheDamageStepOncePerTurn) {
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_HAND, 14886469);
  Card tuner =
      board.Place(me, LOCATION_GRAVE, {.type = TYPE_TUNER, .race = RACE_FIEND, .level = 1});
  // A trap usable in the Damage Step serves as the means of summoning the monster there. The
  // operation captures the card by value, so it holds its own handle when it runs later.
  Card quick = board.PlaceQuick(me, TYPE_TRAP,
                                {.property = EFFECT_FLAG_DAMAGE_STEP,
                                 .operation = [c](const Call&) { Duel::SpecialSummon(c, me); }});
  Card attacker = board.Place(opponent, LOCATION_MZONE);
  board.Attack(attacker)
      .RespondWhen([] { return Duel::IsDamageStep(); }, quick)
      .Trigger(c)
      .Resolve();
  EXPECT_TRUE(tuner.IsLocation(LOCATION_MZONE));
  // The monster acts only when alone, so the field is cleared before the copy arrives. Together
  // with the fresh tuner in the Graveyard, this leaves the spent use as the only reason for no
  // offer.
  Duel::SendtoGrave(Duel::GetFieldGroup(me, LOCATION_MZONE), REASON_RULE);
  Card copy = board.Place(me, LOCATION_HAND, 14886469);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_TUNER, .race = RACE_FIEND, .level = 1});
  board.SummonByEffect(copy).NeverOffering(copy).Resolve();
}

TEST(SummonRevivers, TheTunerCallerSummonsAnyTunerNegated) {
  for (Location from : {LOCATION_HAND, LOCATION_GRAVE}) {
    SCOPED_TRACE(from);
    Board board;
    board.Affect(me, EFFECT_SET_SUMMON_COUNT_LIMIT, 2);
    Card c = board.Place(me, LOCATION_HAND, 27750191);
    // Level 8 shows that no low level limit applies, and the plain Effect Monster placed next to
    // it must be passed over.
    Card tuner = board.Place(me, from, {.type = TYPE_TUNER | TYPE_EFFECT, .level = 8});
    board.Place(me, from, kEffectMonster);
    board.Summon(c).Trigger(c).Resolve();
    EXPECT_TRUE(tuner.IsLocation(LOCATION_MZONE) && IsNegated(tuner));
    Card copy = board.Place(me, LOCATION_HAND, 27750191);
    Card more = board.Place(me, from, {.type = TYPE_TUNER | TYPE_EFFECT});
    // The second copy works in the same turn, so this effect has no once-per-turn limit.
    board.Summon(copy).Trigger(copy).Resolve();
    EXPECT_TRUE(more.IsLocation(LOCATION_MZONE));
  }
}

const Plain kZombie = {.attribute = ATTRIBUTE_DARK, .race = RACE_ZOMBIE, .level = 2};

TEST(SummonRevivers, TheZombieLordRevivesUpToFourZombiesAndCannotBeSpecialSummoned) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 25343280);
  // An empty Effect stands for no particular summoning effect. Because the card refuses Special
  // Summons, the scripted one below has to ignore its conditions.
  EXPECT_FALSE(c.IsCanBeSpecialSummoned(Effect(), me));
  board.Fill(opponent, LOCATION_MZONE, 3);
  Group zombies = board.Fill(me, LOCATION_GRAVE, 5, kZombie);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .race = RACE_ZOMBIE, .level = 2});
  board.Place(me, LOCATION_GRAVE, {.race = RACE_ZOMBIE, .level = 3});
  board.SummonByEffect(c, {.ignore_conditions = true})
      .Trigger(c)
      .Choose({zombies[0], zombies[1], zombies[2], zombies[3]})
      .Resolve();
  // The lord and four Zombies make five, which fills the player's side. The fifth Zombie stays
  // behind, and the opponent's three monsters take none of that room.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 5);
  EXPECT_TRUE(zombies[4].IsLocation(LOCATION_GRAVE));
}

TEST(SummonRevivers, TheZombieLordSummonsTheTargetsLeftOnlyIfAllFit) {
  struct Case {
    int filled;  // other monsters of mine, before the targets are chosen
    int chosen;
    bool gone;              // a target has left the Graveyard
    bool filled_meanwhile;  // and another monster has taken a zone
    bool one_at_a_time;
    int summoned;
  };
  const Case cases[] = {
      {1, 3, true, false, false, 2}, {2, 2, false, true, false, 0}, {0, 2, false, false, true, 0}};
  for (const Case& row : cases) {
    // Subtracting the array's start gives the row's index for failure messages. This works only
    // because row is a reference to the element and not a copy.
    SCOPED_TRACE(&row - cases);
    Board board;
    Card c = board.Place(me, LOCATION_HAND, 25343280);
    board.Fill(me, LOCATION_MZONE, row.filled);
    Group zombies = board.Fill(me, LOCATION_GRAVE, 3, kZombie);
    Group chosen;
    for (int i = 0; i < row.chosen; ++i) chosen.AddCard(zombies[i]);
    board.SummonByEffect(c, {.ignore_conditions = true})
        .Trigger(c)
        .Choose(chosen)
        .Meanwhile([&] {
          // Index 2 is among the targets only when three were chosen, so a row that sets gone
          // needs chosen to be 3.
          if (row.gone) Duel::Remove(zombies[2], POS_FACEUP, REASON_EFFECT);
          if (row.filled_meanwhile) Duel::SpecialSummon(board.Place(me, LOCATION_HAND), me);
          if (row.one_at_a_time) board.Affect(me, CARD_BLUEEYES_SPIRIT);
        })
        .Resolve();
    EXPECT_EQ(zombies.FilterCount([](Card z) { return z.IsLocation(LOCATION_MZONE); }),
              row.summoned);
  }
}

}  // namespace
