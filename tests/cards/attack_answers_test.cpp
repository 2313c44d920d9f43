#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kXyzCounter = 13166648, kLifeWall = 20960340, kGraveSynchro = 24590232,
                   kSynchroStep = 27503418, kCyberseTokens = 2625939, kSpellThief = 12930501,
                   kTunerShield = 16674846, kDrawShield = 24268052, kTrapShield = 27923575,
                   kBigGain = 29389368, kReflection = 20735371, kLifeGap = 25334372,
                   kPiercing = 30643162, kNegatedGap = 30488793;

constexpr Lying kDefending = {.position = POS_FACEUP_DEFENSE};
constexpr Plain kTuner = {.type = TYPE_TUNER | TYPE_EFFECT, .level = 2};

// The opponent's turn, with a 2000 ATK attacker of theirs and my Set Trap.
struct Ambush {
  Board board{{.turn_player = opponent}};
  Card attacker;
  Card trap;

  explicit Ambush(Passcode code, const Plain& attacker = {.attack = 2000})
      : attacker(board.Place(opponent, LOCATION_MZONE, attacker)),
        trap(board.Place(me, LOCATION_SZONE, code)) {}
};

// ---- Summons in answer to an attack

constexpr Plain kTheirXyz = {.type = TYPE_XYZ | TYPE_EFFECT, .attack = 2400};
constexpr Plain kLightDragonXyz = {.type = TYPE_XYZ | TYPE_EFFECT,
                                   .attribute = ATTRIBUTE_LIGHT,
                                   .race = RACE_DRAGON,
                                   .attack = 3000};

TEST(AttackAnswers, ALightDragonXyzTakesTheAttackersAttackAndBattlesIt) {
  Ambush a(kXyzCounter, kTheirXyz);
  Card second = a.board.Place(me, LOCATION_SZONE, kXyzCounter);
  Card dragon = a.board.Place(me, LOCATION_EXTRA, kLightDragonXyz);
  a.board.Place(me, LOCATION_EXTRA, kLightDragonXyz);
  a.board.Affect(a.attacker, EFFECT_INDESTRUCTABLE_BATTLE, 1);
  a.board.Attack(a.attacker).Respond(a.trap).Choose(dragon).Resolve();
  // Of equal ATK, the dragon falls and nobody takes damage.
  EXPECT_TRUE(dragon.IsReason(REASON_BATTLE) && dragon.IsPreviousPosition(POS_FACEUP_ATTACK));
  EXPECT_EQ(dragon.GetPreviousAttackOnField(), 2400);
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  // One per turn.
  Card another = a.board.Place(opponent, LOCATION_MZONE, kTheirXyz);
  a.board.Attack(another).NeverOffering(second).Resolve();
}

TEST(AttackAnswers, TheXyzCounterNeedsADirectAttackByAnXyzAndALightDragon) {
  enum { kNotXyz, kAttacksAMonster, kDarkDragon, kMyOwnAttack, kNoRoom };
  for (int way : {kNotXyz, kAttacksAMonster, kDarkDragon, kMyOwnAttack, kNoRoom}) {
    SCOPED_TRACE(way);
    Board board({.turn_player = way == kMyOwnAttack ? me : opponent});
    Player attacking = way == kMyOwnAttack ? me : opponent;
    Card trap = board.Place(me, LOCATION_SZONE, kXyzCounter);
    Plain dragon = kLightDragonXyz;
    if (way == kDarkDragon) dragon.attribute = ATTRIBUTE_DARK;
    board.Place(me, LOCATION_EXTRA, dragon);
    Plain attacker = kTheirXyz;
    if (way == kNotXyz) attacker.type = TYPE_EFFECT;
    Card theirs = board.Place(attacking, LOCATION_MZONE, attacker);
    Card target = way == kAttacksAMonster ? board.Place(me, LOCATION_MZONE, {.attack = 0}) : Card();
    if (way == kNoRoom) {
      board.Fill(me, LOCATION_MZONE, 5, Plain{}, kDefending);
      board.Fill(me, LOCATION_EMZONE, 1, Plain{}, kDefending);
      board.Affect(theirs, EFFECT_DIRECT_ATTACK);
    }
    board.Attack(theirs, target).NeverOffering(trap).Resolve();
  }
}

// The dragon is looked for as summonable at all, and summoned only in Attack Position: where the
// player's monsters must come in Defense Position, the card is used and nothing comes.
TEST(AttackAnswers, TheDragonThatCannotComeInAttackPositionStaysAway) {
  Ambush a(kXyzCounter, kTheirXyz);
  Card dragon = a.board.Place(me, LOCATION_EXTRA, kLightDragonXyz);
  a.board.Affect(me, EFFECT_FORCE_SPSUMMON_POSITION, POS_FACEUP_DEFENSE);
  a.board.Attack(a.attacker).Respond(a.trap).Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_EXTRA));
  EXPECT_EQ(Duel::GetLP(me), 8000 - 2400);
}

TEST(AttackAnswers, AnAttackerGoneFaceDownLeavesTheDragonAsItIs) {
  Ambush a(kXyzCounter, kTheirXyz);
  Card dragon = a.board.Place(me, LOCATION_EXTRA, kLightDragonXyz);
  a.board.Attack(a.attacker)
      .Respond(a.trap)
      .Meanwhile([&] { Duel::ChangePosition(a.attacker, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_EQ(dragon.GetAttack(), 3000);
  EXPECT_FALSE(dragon.IsDisabled());
  EXPECT_TRUE(a.attacker.IsOnField());
}

// While the link waits, the attacker is banished and put back (a new card, out of the battle), or
// taken by me (no longer the opponent's, it would battle one of my own monsters): the Dragon still
// comes, with its own ATK and effects, and battles nothing. Turned face-down and up, it is still
// the attacker, and the battle is fought.
TEST(AttackAnswers, TheXyzCounterBattlesOnlyTheAttackerStillInTheBattle) {
  struct Case {
    Disturbance way;
    bool battles;
  };
  for (Case c : {Case{Disturbance::kPutBack, false}, Case{Disturbance::kTaken, false},
                 Case{Disturbance::kTurnedAndBack, true}}) {
    SCOPED_TRACE(static_cast<int>(c.way));
    Ambush a(kXyzCounter, kTheirXyz);
    Card dragon = a.board.Place(me, LOCATION_EXTRA, kLightDragonXyz);
    a.board.Attack(a.attacker)
        .Respond(a.trap)
        .Meanwhile([&] { Undergo(a.attacker, c.way); })
        .Resolve();
    if (c.battles) {
      EXPECT_TRUE(dragon.IsReason(REASON_BATTLE));
      EXPECT_EQ(dragon.GetPreviousAttackOnField(), 2400);
      continue;
    }
    ASSERT_TRUE(dragon.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(dragon.GetAttack(), 3000);
    EXPECT_FALSE(dragon.IsDisabled());
    EXPECT_TRUE(a.attacker.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(Duel::GetLP(me), 8000);
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
  }
}

TEST(AttackAnswers, TheWallTakesTheLifePointsAsAttackAndTheAttack) {
  Ambush a(kLifeWall, {.attack = 3500});
  Duel::SetLP(me, 3000);
  a.board.Attack(a.attacker).Respond(a.trap).Meanwhile([] { Duel::SetLP(me, 2800); }).Resolve();
  ASSERT_TRUE(a.trap.IsReason(REASON_BATTLE));
  EXPECT_TRUE(a.trap.IsTrapMonster() || a.trap.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 2800 - 700);
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 2800);
}

TEST(AttackAnswers, TheWallIsSummonedWithoutTheAttackWhenTheAttackerIsGone) {
  Ambush a(kLifeWall, {.attack = 3500});
  Duel::SetLP(me, 3000);
  a.board.Attack(a.attacker)
      .Respond(a.trap)
      .Meanwhile([&] { Duel::SendtoGrave(a.attacker, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(a.trap.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(a.trap.GetAttack(), 3000);
  EXPECT_EQ(a.trap.GetRace(), RACE_WARRIOR);
  EXPECT_EQ(a.trap.GetLevel(), 4);
  EXPECT_TRUE(a.trap.IsType(TYPE_TRAP));
}

// An attacker banished and returned while the Wall's link waits is a new card, which no longer
// attacks: nothing draws it onto the Wall.
TEST(AttackAnswers, TheWallDrawsNoAttackFromAnAttackerThatCameBack) {
  Ambush a(kLifeWall, {.attack = 3500});
  Duel::SetLP(me, 3000);
  a.board.Attack(a.attacker)
      .Respond(a.trap)
      .Meanwhile([&] { Undergo(a.attacker, Disturbance::kPutBack); })
      .Resolve();
  EXPECT_TRUE(a.trap.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(a.attacker.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(me), 3000);
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

TEST(AttackAnswers, TheWallThatLeftTheFieldStaysAway) {
  Ambush a(kLifeWall, {.attack = 3500});
  Duel::SetLP(me, 3000);
  a.board.Attack(a.attacker)
      .Respond(a.trap)
      .Meanwhile([&] { Duel::Destroy(a.trap, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(a.trap.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 0);
}

// The attacker returns to its owner's hand as the cost of its own trigger before the Trap is
// activated: whose attack it was, and whether its ATK reached the Life Points, is as it was
// declared. The opponent's attack still lets me summon the Wall, which no attack is left to
// meet; my own attack does not offer it, though the attacker is now in the opponent's hand.
TEST(AttackAnswers, TheWallReadsAnAttackerThatLeftBeforehandAsItAttacked) {
  for (Player attacking : {me, opponent}) {
    SCOPED_TRACE(attacking == me ? "mine" : "theirs");
    Board board({.turn_player = attacking});
    Card attacker =
        board.Place(attacking, LOCATION_MZONE, {.attack = 3500}, {.owner = attacking.Opponent()});
    Card trap = board.Place(me, LOCATION_SZONE, kLifeWall);
    Duel::SetLP(me, 3000);
    board.MovesItselfOn(attacker, EVENT_ATTACK_ANNOUNCE, Cost::SelfToHand);
    if (attacking == opponent) {
      board.Attack(attacker).Trigger(attacker).Respond(trap).Resolve();
      EXPECT_TRUE(trap.IsLocation(LOCATION_MZONE));
      EXPECT_EQ(trap.GetAttack(), 3000);
      EXPECT_EQ(Duel::GetLP(me), 3000);
    } else {
      board.Attack(attacker).Trigger(attacker).NeverOffering(trap).Resolve();
    }
  }
}

// The same for the Xyz attacker that goes back to its owner's Extra Deck: the opponent's attack
// still lets me summon the Dragon, which no attacker is left to battle; my own does not.
TEST(AttackAnswers, TheXyzCounterReadsAnAttackerThatLeftBeforehandAsItAttacked) {
  for (Player attacking : {me, opponent}) {
    SCOPED_TRACE(attacking == me ? "mine" : "theirs");
    Board board({.turn_player = attacking});
    Card attacker =
        board.Place(attacking, LOCATION_MZONE, kTheirXyz, {.owner = attacking.Opponent()});
    Card trap = board.Place(me, LOCATION_SZONE, kXyzCounter);
    Card dragon = board.Place(me, LOCATION_EXTRA, kLightDragonXyz);
    board.MovesItselfOn(attacker, EVENT_ATTACK_ANNOUNCE, Cost::SelfToExtra);
    if (attacking == opponent) {
      board.Attack(attacker).Trigger(attacker).Respond(trap).Resolve();
      EXPECT_TRUE(dragon.IsLocation(LOCATION_MZONE));
      EXPECT_EQ(Duel::GetLP(opponent), 8000);
    } else {
      board.Attack(attacker).Trigger(attacker).NeverOffering(trap).Resolve();
    }
    EXPECT_TRUE(attacker.IsLocation(LOCATION_EXTRA));
  }
}

TEST(AttackAnswers, TheWallNeedsAnAttackOfAtLeastTheLifePointsAndMaySummon) {
  enum { kWeaker, kLocked, kNoRoom };
  for (int way : {kWeaker, kLocked, kNoRoom}) {
    SCOPED_TRACE(way);
    Ambush a(kLifeWall, {.attack = way == kWeaker ? 2999 : 3000});
    Duel::SetLP(me, 3000);
    if (way == kLocked) a.board.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON);
    if (way == kNoRoom) {
      a.board.Fill(me, LOCATION_MZONE, 5, Plain{}, kDefending);
      a.board.Affect(a.attacker, EFFECT_DIRECT_ATTACK);
    }
    a.board.Attack(a.attacker).NeverOffering(a.trap).Resolve();
  }
}

TEST(AttackAnswers, GraveyardMaterialsWhoseLevelsAddUpMakeTheSynchro) {
  Ambush a(kGraveSynchro);
  Group synchros =
      a.board.Fill(me, LOCATION_EXTRA, 2, {.type = TYPE_SYNCHRO | TYPE_EFFECT, .level = 8});
  Card synchro = synchros[1];
  Card tuner = a.board.Place(me, LOCATION_GRAVE, kTuner);
  Group others = a.board.Fill(me, LOCATION_GRAVE, 2, {.level = 3});
  a.board.Place(me, LOCATION_GRAVE, {.level = 4});
  a.board.Attack(a.attacker).Respond(a.trap).Yes().Choose({synchro}).Choose(others).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_MZONE) && synchro.IsSummonType(SUMMON_TYPE_SYNCHRO));
  EXPECT_TRUE(synchro.IsControler(me) && synchros[0].IsLocation(LOCATION_EXTRA));
  for (Card c : others.AddCard(tuner)) EXPECT_TRUE(c.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

// The materials must leave their player a zone for the Synchro monster: the opponent's full field
// does not stand in the way.
TEST(AttackAnswers, TheGraveyardSynchroAsksOnlyItsPlayersZones) {
  Ambush a(kGraveSynchro);
  a.board.Fill(opponent, LOCATION_MZONE, 4);
  a.board.Place(opponent, LOCATION_EMZONE);
  Card synchro =
      a.board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO | TYPE_EFFECT, .level = 6});
  a.board.Place(me, LOCATION_GRAVE, kTuner);
  Card other = a.board.Place(me, LOCATION_GRAVE, {.level = 4});
  a.board.Attack(a.attacker).Respond(a.trap).Yes().Choose({other}).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_MZONE) && synchro.IsSummonType(SUMMON_TYPE_SYNCHRO));
}

// A Graveyard of 40 Tuners and non-Tuners: with Level 1 Tuners and non-Tuners of even Levels no
// total makes a Synchro monster of an even Level, and nothing is asked; with seven Level 1
// non-Tuners among them, they and a Tuner make the Level 8 one.
TEST(AttackAnswers, TheSynchroFromAFullGraveyardTakesOnlyLevelsThatAddUp) {
  for (bool fits : {false, true}) {
    Ambush a(kGraveSynchro);
    Group synchros;
    for (int level = 2; level <= 8; level += 2) {
      synchros.Merge(a.board.Fill(me, LOCATION_EXTRA, 3,
                                  {.type = TYPE_SYNCHRO | TYPE_EFFECT, .level = level}));
    }
    Card tuner =
        a.board.Fill(me, LOCATION_GRAVE, 4, {.type = TYPE_TUNER | TYPE_EFFECT, .level = 1})[2];
    for (int i = 0; i < 33; ++i) a.board.Place(me, LOCATION_GRAVE, {.level = 2 + 2 * (i % 6)});
    if (!fits) {
      a.board.Place(me, LOCATION_GRAVE, {.type = TYPE_TUNER | TYPE_EFFECT, .level = 1});
      a.board.Fill(me, LOCATION_GRAVE, 2, {.level = 2});
      a.board.Attack(a.attacker).Respond(a.trap).Resolve();
      EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_REMOVED), 0);
      EXPECT_EQ(Duel::GetLP(me), 8000);
      continue;
    }
    Group others = a.board.Fill(me, LOCATION_GRAVE, 7, {.level = 1});
    Card synchro = synchros[11];
    a.board.Attack(a.attacker)
        .Respond(a.trap)
        .Yes()
        .Choose({synchro})
        .Choose({tuner})
        .Choose(others)
        .Resolve();
    EXPECT_TRUE(synchro.IsLocation(LOCATION_MZONE) && synchro.IsSummonType(SUMMON_TYPE_SYNCHRO));
    for (Card c : others.AddCard(tuner)) EXPECT_TRUE(c.IsLocation(LOCATION_REMOVED));
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_REMOVED), 8);
  }
}

TEST(AttackAnswers, NoLevelNineSynchroAndNoQuestionWithoutOne) {
  for (int level : {9, 8}) {
    Ambush a(kGraveSynchro);
    Card synchro = a.board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .level = level});
    a.board.Place(me, LOCATION_GRAVE, {.type = TYPE_TUNER | TYPE_EFFECT, .level = 3});
    a.board.Place(me, LOCATION_GRAVE, {.level = level - 3});
    level == 9 ? a.board.Attack(a.attacker).Respond(a.trap).Resolve()
               : a.board.Attack(a.attacker).Respond(a.trap).No().Resolve();
    EXPECT_TRUE(synchro.IsLocation(LOCATION_EXTRA));
    EXPECT_EQ(Duel::GetLP(me), 8000);
  }
}

TEST(AttackAnswers, MaterialsThatMustBeUsedStopTheSynchroSummons) {
  for (Passcode code : {kGraveSynchro, kSynchroStep}) {
    Ambush a(code);
    Location where = code == kSynchroStep ? LOCATION_MZONE : LOCATION_GRAVE;
    Card mine = a.board.Place(me, where, {.type = TYPE_SYNCHRO | TYPE_EFFECT, .level = 5});
    Card synchro = a.board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .level = 7});
    a.board.Place(me, LOCATION_GRAVE, kTuner);
    a.board.Affect(me, EFFECT_MUST_BE_MATERIAL, REASON_SYNCHRO);
    a.board.Attack(a.attacker, code == kSynchroStep ? mine : Card()).Respond(a.trap).Resolve();
    EXPECT_TRUE(synchro.IsLocation(LOCATION_EXTRA));
  }
}

TEST(AttackAnswers, TheAttackedSynchroStepsUpWithATunerOfTheDifference) {
  for (int tuner_level : {2, 3}) {
    Ambush a(kSynchroStep);
    Card mine = a.board.Place(me, LOCATION_MZONE, {.type = TYPE_SYNCHRO | TYPE_EFFECT, .level = 5});
    Card higher =
        a.board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO | TYPE_EFFECT, .level = 7});
    Card tuner =
        a.board.Place(me, LOCATION_GRAVE, {.type = TYPE_TUNER | TYPE_EFFECT, .level = tuner_level});
    Play play = a.board.Attack(a.attacker, mine).Respond(a.trap);
    (tuner_level == 2 ? play.Yes() : play).Resolve();
    EXPECT_EQ(higher.IsLocation(LOCATION_MZONE), tuner_level == 2);
    EXPECT_EQ(mine.IsLocation(LOCATION_REMOVED), tuner_level == 2);
    EXPECT_EQ(tuner.IsLocation(LOCATION_REMOVED), tuner_level == 2);
    EXPECT_EQ(Duel::GetLP(me), 8000);
  }
}

// The attacked Synchro is banished only while it is still in the battle: one that was banished and
// returned, or went back to the Extra Deck, while the Trap waited is no longer the attacked
// monster: the attack is still negated, but the player is not asked and no Synchro Monster steps
// up.
TEST(AttackAnswers, TheSynchroStepBanishesOnlyTheMonsterStillInTheBattle) {
  for (const WhileItWaits& fate :
       {kBanishedAndReturned, WhileItWaits{"returned to the Extra Deck", [](Card card) {
                                             Duel::SendtoHand(card, REASON_EFFECT);
                                           }}}) {
    SCOPED_TRACE(fate.what);
    Ambush a(kSynchroStep);
    Card mine = a.board.Place(me, LOCATION_MZONE, {.type = TYPE_SYNCHRO | TYPE_EFFECT, .level = 5});
    Card higher =
        a.board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO | TYPE_EFFECT, .level = 7});
    Card tuner = a.board.Place(me, LOCATION_GRAVE, kTuner);
    a.board.Attack(a.attacker, mine)
        .Respond(a.trap)
        .Meanwhile([&] { fate.befalls(mine); })
        .Resolve();
    EXPECT_FALSE(mine.IsLocation(LOCATION_REMOVED));
    EXPECT_TRUE(tuner.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(higher.IsLocation(LOCATION_EXTRA));
    EXPECT_EQ(Duel::GetLP(me), 8000);
  }
}

// Turned face-down and up again while the Trap waits, the attacked Synchro is still the monster in
// the battle, and steps up.
TEST(AttackAnswers, TheSynchroStepStillTakesTheAttackedMonsterTurnedFaceDownAndUp) {
  Ambush a(kSynchroStep);
  Card mine = a.board.Place(me, LOCATION_MZONE, {.type = TYPE_SYNCHRO | TYPE_EFFECT, .level = 5});
  Card higher = a.board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO | TYPE_EFFECT, .level = 7});
  Card tuner = a.board.Place(me, LOCATION_GRAVE, kTuner);
  a.board.Attack(a.attacker, mine)
      .Respond(a.trap)
      .Meanwhile([&] { TurnFaceDownAndUp(mine); })
      .Yes()
      .Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_REMOVED) && tuner.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(higher.IsLocation(LOCATION_MZONE) && higher.IsSynchroSummoned());
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(AttackAnswers, OnlyAnAttackOnMyFaceupSynchroIsAnswered) {
  for (bool synchro : {false, true}) {
    Ambush a(kSynchroStep);
    Plain mine = {.type = synchro ? TYPE_SYNCHRO | TYPE_EFFECT : TYPE_EFFECT, .level = 5};
    Card attacked = a.board.Place(me, LOCATION_MZONE, mine, {.position = POS_FACEDOWN_DEFENSE});
    a.board.Attack(a.attacker, attacked).NeverOffering(a.trap).Resolve();
  }
}

TEST(AttackAnswers, UpToThreeLockedTokensAfterTheNegation) {
  Ambush a(kCyberseTokens);
  a.board.Fill(me, LOCATION_GRAVE, 3, {.race = RACE_CYBERSE});
  a.board.Attack(a.attacker).Respond(a.trap).Yes().Announce(3).Resolve();
  Group tokens = Duel::GetFieldGroup(me, LOCATION_MZONE);
  ASSERT_EQ(tokens.size(), 3);
  for (Card token : tokens) {
    EXPECT_TRUE(token.IsCode(2625940) && token.IsPosition(POS_FACEUP_DEFENSE));
    EXPECT_TRUE(token.IsHasEffect(EFFECT_UNRELEASABLE_SUM));
  }
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(AttackAnswers, TheTokensCountFollowsTheRoomAndTheOneAtATimeRule) {
  enum { kOneZone, kOneAtATime, kDeclined };
  for (int way : {kOneZone, kOneAtATime, kDeclined}) {
    SCOPED_TRACE(way);
    Ambush a(kCyberseTokens);
    a.board.Fill(me, LOCATION_GRAVE, 3, {.race = RACE_CYBERSE});
    if (way == kOneZone) {
      a.board.Fill(me, LOCATION_MZONE, 4, Plain{}, kDefending);
      a.board.Affect(a.attacker, EFFECT_DIRECT_ATTACK);
    }
    if (way == kOneAtATime) a.board.Affect(me, CARD_BLUEEYES_SPIRIT);
    Play play = a.board.Attack(a.attacker).Respond(a.trap);
    (way == kDeclined ? play.No() : play.Yes()).Resolve();
    int tokens = Duel::GetMatchingGroupCount(
        Own(me, LOCATION_MZONE).Where([](Card c) { return c.IsCode(2625940); }));
    EXPECT_EQ(tokens, way == kDeclined ? 0 : 1);
    EXPECT_FALSE(Duel::IsBattlePhase() && Duel::GetAttacker());
  }
}

// A lock on all but a monster of their own data lets the Tokens and the wall come; a lock on me
// alone stops the Tokens before I am asked.
TEST(AttackAnswers, TheTokensAndTheWallAreAskedForWithTheirOwnData) {
  for (bool locked_out : {false, true}) {
    SCOPED_TRACE(locked_out);
    Ambush a(kCyberseTokens);
    a.board.Fill(me, LOCATION_GRAVE, 3, {.race = RACE_CYBERSE});
    a.board.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON).SetTarget([locked_out](Effect, Card c) {
      return locked_out || !(c.IsType(TYPE_TOKEN) && c.IsLevel(1) && c.IsRace(RACE_CYBERSE) &&
                             c.IsAttribute(ATTRIBUTE_LIGHT) && c.IsAttack(0) && c.IsDefense(0));
    });
    Play play = a.board.Attack(a.attacker).Respond(a.trap);
    (locked_out ? play : play.Yes().Announce(2)).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), locked_out ? 0 : 2);
    EXPECT_EQ(Duel::GetLP(me), 8000);
  }
  Ambush a(kLifeWall, {.attack = 3500});
  Duel::SetLP(me, 3000);
  a.board.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON).SetTarget([](Effect, Card c) {
    return !(c.IsLevel(4) && c.IsRace(RACE_WARRIOR) && c.IsAttribute(ATTRIBUTE_LIGHT) &&
             c.IsAttack(3000) && c.IsDefense(0));
  });
  a.board.Attack(a.attacker).Respond(a.trap).Resolve();
  EXPECT_TRUE(a.trap.IsReason(REASON_BATTLE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 3000);
}

// The opponent's attacker, which I own, returns to my hand as the cost of its own trigger before
// the Trap is activated: it is still the opponent's direct attack that the Trap answers, and with
// no attack left to negate it summons nothing.
TEST(AttackAnswers, AnAttackerThatLeftBeforehandStillAttackedForTheOpponent) {
  Board board({.turn_player = opponent});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000}, {.owner = me});
  Card trap = board.Place(me, LOCATION_SZONE, kCyberseTokens);
  board.Fill(me, LOCATION_GRAVE, 3, {.race = RACE_CYBERSE});
  board.MovesItselfOn(attacker, EVENT_ATTACK_ANNOUNCE, Cost::SelfToHand);
  board.Attack(attacker).Trigger(attacker).Respond(trap).Resolve();
  EXPECT_TRUE(attacker.IsLocation(LOCATION_HAND) && attacker.IsControler(me));
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 0);
}

// My own attacker, which the opponent owns, returns to their hand as the cost of its own trigger:
// it is still my direct attack, and neither Trap that answers the opponent's is offered.
TEST(AttackAnswers, MyAttackerThatLeftForItsOwnersHandIsStillMine) {
  for (Passcode code : {kCyberseTokens, kGraveSynchro}) {
    SCOPED_TRACE(code);
    Board board;
    Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 2000}, {.owner = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, code);
    board.Fill(me, LOCATION_GRAVE, 3, {.race = RACE_CYBERSE});
    board.MovesItselfOn(attacker, EVENT_ATTACK_ANNOUNCE, Cost::SelfToHand);
    board.Attack(attacker).Trigger(attacker).NeverOffering(trap).Resolve();
    EXPECT_TRUE(attacker.IsLocation(LOCATION_HAND) && attacker.IsControler(opponent));
  }
}

TEST(AttackAnswers, TheTokensNeedThreeCyberseAndADirectAttack) {
  for (bool direct : {true, false}) {
    Ambush a(kCyberseTokens);
    a.board.Fill(me, LOCATION_GRAVE, direct ? 2 : 3, {.race = RACE_CYBERSE});
    a.board.Place(me, LOCATION_GRAVE, {.race = RACE_MACHINE});
    Card target = direct ? Card() : a.board.Place(me, LOCATION_MZONE, Plain{}, kDefending);
    a.board.Attack(a.attacker, target).NeverOffering(a.trap).Resolve();
  }
}

TEST(AttackAnswers, AnAttackLetsMeSetASpellFromTheirGraveyard) {
  Ambush a(kSpellThief);
  Card spell = a.board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_SPELL});
  a.board.Place(opponent, LOCATION_GRAVE);
  a.board.Attack(a.attacker).Respond(a.trap).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_SZONE) && spell.IsControler(me) && spell.IsFacedown());
}

// The opponent's attacker, which I own, returns to my hand as the cost of its own trigger before
// the Trap is activated: it is still the opponent's attack that the Trap answers.
TEST(AttackAnswers, TheSpellSetterAnswersAnAttackerThatLeftBeforehand) {
  Board board({.turn_player = opponent});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000}, {.owner = me});
  Card trap = board.Place(me, LOCATION_SZONE, kSpellThief);
  Card spell = board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_SPELL});
  board.MovesItselfOn(attacker, EVENT_ATTACK_ANNOUNCE, Cost::SelfToHand, /*forced=*/true);
  board.Attack(attacker).Respond(trap).Resolve();
  EXPECT_TRUE(attacker.IsLocation(LOCATION_HAND) && attacker.IsControler(me));
  EXPECT_TRUE(spell.IsLocation(LOCATION_SZONE) && spell.IsControler(me));
}

// Activated from the hand, it needs a zone for itself besides the one for the Spell.
TEST(AttackAnswers, FromTheHandTheSpellSetterNeedsTwoFreeZones) {
  for (int free : {1, 2}) {
    SCOPED_TRACE(free);
    Board board({.turn_player = opponent});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    Card thief = board.Place(me, LOCATION_HAND, kSpellThief);
    board.Affect(thief, EFFECT_TRAP_ACT_IN_HAND);
    board.Fill(me, LOCATION_SZONE, 5 - free, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    Card spell = board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_SPELL});
    if (free == 1) {
      board.Attack(attacker).NeverOffering(thief).Resolve();
    } else {
      board.Attack(attacker).Respond(thief).Resolve();
      EXPECT_TRUE(spell.IsLocation(LOCATION_SZONE) && spell.IsControler(me));
    }
  }
}

TEST(AttackAnswers, FromTheGraveyardTheRebornBringsBackTheDivineMonsterForOneTurn) {
  for (bool sends : {true, false}) {
    Board board;
    Card thief = board.Place(me, LOCATION_GRAVE, kSpellThief);
    Card reborn = board.Place(me, LOCATION_SZONE, CARD_MONSTER_REBORN, {.position = POS_FACEDOWN});
    board.Place(me, LOCATION_HAND, CARD_MONSTER_REBORN);
    Card ra = board.Place(me, LOCATION_GRAVE, CARD_RA);
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    Play play = board.Activate(thief).Choose(reborn);
    (sends ? play.Yes() : play.No()).Resolve();
    EXPECT_TRUE(thief.IsLocation(LOCATION_REMOVED) && reborn.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(ra.IsLocation(LOCATION_MZONE) && ra.HasFlagEffect(kSpellThief));
    EXPECT_EQ(theirs.IsLocation(LOCATION_GRAVE), sends);
    board.EndTurn().Resolve();
    EXPECT_TRUE(ra.IsLocation(LOCATION_GRAVE));
  }
}

// Sent back and brought back again by a second copy, the divine monster is that copy's to send
// away in the End Phase.
TEST(AttackAnswers, TheThiefSendsAwayOnlyTheDivineMonsterThatItBroughtBack) {
  Board board;
  Card first = board.Place(me, LOCATION_GRAVE, kSpellThief);
  Card second = board.Place(me, LOCATION_GRAVE, kSpellThief);
  Card reborn = board.Place(me, LOCATION_HAND, CARD_MONSTER_REBORN);
  board.Place(me, LOCATION_HAND, CARD_MONSTER_REBORN);
  Card ra = board.Place(me, LOCATION_GRAVE, CARD_RA);
  board.Activate(first).Choose(reborn).Resolve();
  board.Do(opponent, [ra](const Call&) { Duel::SendtoGrave(ra, REASON_EFFECT); }).Resolve();
  board.Activate(second).Resolve();
  ASSERT_TRUE(ra.IsLocation(LOCATION_MZONE));
  board.EndTurn().Resolve();
  ASSERT_TRUE(ra.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(ra.GetReasonEffect().GetHandler(), second);
}

// The End Phase send-off acts only on the divine monster that still bears the flag: one turned
// face-down or banished and returned lost it and stays; one the opponent took still bears it.
TEST(AttackAnswers, TheDivineMonsterThatLostTheFlagStaysInTheEndPhase) {
  struct Case {
    WhileItWaits way;
    bool sent;
  };
  for (const Case& c :
       {Case{kTurnedFaceDownAndUp, false}, Case{kBanishedAndReturned, false}, Case{kTaken, true}}) {
    SCOPED_TRACE(c.way.what);
    Board board;
    Card thief = board.Place(me, LOCATION_GRAVE, kSpellThief);
    Card reborn = board.Place(me, LOCATION_HAND, CARD_MONSTER_REBORN);
    Card ra = board.Place(me, LOCATION_GRAVE, CARD_RA);
    board.Activate(thief).Choose(reborn).Resolve();
    ASSERT_TRUE(ra.IsLocation(LOCATION_MZONE));
    board.Do(opponent, [&](const Call&) { c.way.befalls(ra); }).Resolve();
    ASSERT_TRUE(ra.IsLocation(LOCATION_MZONE));
    board.EndTurn().Resolve();
    EXPECT_EQ(ra.IsLocation(LOCATION_GRAVE), c.sent);
  }
}

TEST(AttackAnswers, AFaceupRebornDoesNotPay) {
  Board board;
  Card thief = board.Place(me, LOCATION_GRAVE, kSpellThief);
  board.Place(me, LOCATION_SZONE, CARD_MONSTER_REBORN, {.position = POS_FACEUP});
  board.Place(me, LOCATION_GRAVE, CARD_RA);
  EXPECT_FALSE(board.CanActivate(thief));
  board.Place(me, LOCATION_HAND, CARD_MONSTER_REBORN);
  EXPECT_TRUE(board.CanActivate(thief));
}

// ---- Shields against battle damage

TEST(AttackAnswers, TheShieldsTakeTheBattleDamageAway) {
  for (Passcode code : {kTunerShield, kDrawShield, kTrapShield}) {
    SCOPED_TRACE(code);
    Ambush a(code);
    Card mine = a.board.Place(me, LOCATION_MZONE);
    int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
    a.board.Attack(a.attacker, mine).Respond(a.trap).Resolve();
    EXPECT_EQ(Duel::GetLP(me), 8000);
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + (code == kDrawShield));
    a.board.Attack(a.board.Place(opponent, LOCATION_MZONE, {.attack = 1500})).Resolve();
    EXPECT_EQ(Duel::GetLP(me), 6500);
  }
}

TEST(AttackAnswers, OnlyTheTrapShieldGuardsInMyOwnTurn) {
  for (Passcode code : {kTunerShield, kDrawShield, kTrapShield}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, code);
    Card mine = board.Place(me, LOCATION_MZONE);
    Play play = board.Attack(mine, board.Place(opponent, LOCATION_MZONE, {.attack = 1500}));
    (code == kTrapShield ? play.Respond(trap) : play.NeverOffering(trap)).Resolve();
    EXPECT_EQ(Duel::GetLP(me), code == kTrapShield ? 8000 : 7500);
  }
}

TEST(AttackAnswers, TheShieldMayBringBackAWarriorTunerWithLowDefense) {
  struct Case {
    Race race;
    int defense;
    bool offered;
  };
  for (const Case& c :
       {Case{RACE_WARRIOR, 1500, true}, {RACE_WARRIOR, 1501, false}, {RACE_FIEND, 1500, false}}) {
    Ambush a(kTunerShield);
    Card tuner =
        a.board.Place(me, LOCATION_GRAVE,
                      {.type = TYPE_TUNER | TYPE_EFFECT, .race = c.race, .defense = c.defense});
    Play play = a.board.Attack(a.attacker).Respond(a.trap);
    (c.offered ? play.Yes() : play).Resolve();
    EXPECT_EQ(tuner.IsLocation(LOCATION_HAND), c.offered);
    EXPECT_EQ(a.board.WasShown(tuner, opponent), c.offered);
  }
}

TEST(AttackAnswers, TheDrawingShieldWaitsForAnUnshieldedPlayer) {
  for (bool before : {true, false}) {
    Ambush a(kDrawShield);
    int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
    auto shield = [&] { a.board.Affect(me, EFFECT_AVOID_BATTLE_DAMAGE); };
    if (before) {
      shield();
      a.board.Attack(a.attacker).NeverOffering(a.trap).Resolve();
    } else {
      a.board.Attack(a.attacker).Respond(a.trap).Meanwhile(shield).Resolve();
    }
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand);
    EXPECT_EQ(Duel::GetLP(me), 8000);
  }
}

TEST(AttackAnswers, DestroyedWhileSetByTheOpponentItSetsUpToTwoNormalTraps) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kTrapShield);
  Group normal = board.Fill(me, LOCATION_GRAVE, 2, {.type = TYPE_TRAP});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
  board.Place(me, LOCATION_GRAVE, kTrapShield);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP});
  board.Fill(me, LOCATION_SZONE, 2, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card watcher = board.PlaceTargetWatcher(opponent);
  Card after = board.Place(opponent, LOCATION_HAND);
  board.DestroyAmidEffect(opponent, trap, after)
      .Trigger(trap)
      .Choose(normal)
      .Respond(watcher)
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  for (Card c : normal) {
    EXPECT_TRUE(c.IsLocation(LOCATION_SZONE) && c.IsFacedown());
    EXPECT_TRUE(c.IsHasEffect(EFFECT_TRAP_ACT_IN_SET_TURN));
  }
}

TEST(AttackAnswers, WithOneFreeZoneOnlyOneTrapIsSet) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kTrapShield);
  board.Fill(me, LOCATION_SZONE, 4, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Fill(opponent, LOCATION_SZONE, 5, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Group normal = board.Fill(me, LOCATION_GRAVE, 2, {.type = TYPE_TRAP});
  board.Destroy(opponent, trap).Trigger(trap).Choose({normal[1]}).Resolve();
  EXPECT_TRUE(normal[1].IsLocation(LOCATION_SZONE) && normal[0].IsLocation(LOCATION_GRAVE));
}

TEST(AttackAnswers, WithEveryZoneTakenAgainItIsStillOfferedAndTargetsNothing) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kTrapShield);
  board.Fill(me, LOCATION_SZONE, 4, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card refill = board.Place(me, LOCATION_HAND, {.type = TYPE_TRAP});
  Card buried = board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP});
  Card watcher = board.PlaceTargetWatcher(opponent);
  board
      .Do(opponent,
          [&](const Call&) {
            Duel::Destroy(trap, REASON_EFFECT);
            Duel::BreakEffect();
            Duel::SSet(me, refill);
          })
      .Trigger(trap)
      .NeverOffering(watcher)
      .Resolve();
  EXPECT_TRUE(refill.IsLocation(LOCATION_SZONE) && buried.IsLocation(LOCATION_GRAVE));
}

TEST(AttackAnswers, TheTrapsAreSetOnlyAfterTheOpponentDestroysItWhileSet) {
  enum { kByMe, kFaceup, kSecondCopy };
  for (int way : {kByMe, kFaceup, kSecondCopy}) {
    SCOPED_TRACE(way);
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kTrapShield,
                            {.position = way == kFaceup ? POS_FACEUP : POS_NONE});
    Card buried = board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP});
    if (way == kSecondCopy) {
      Card first = board.Place(me, LOCATION_SZONE, kTrapShield);
      board.Destroy(opponent, first).By(me).Trigger(first).Resolve();
      EXPECT_TRUE(buried.IsLocation(LOCATION_SZONE));
      board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP});
    }
    Player by = way == kByMe ? me : opponent;
    board.Destroy(by, trap).Resolve();
    if (way != kSecondCopy) {
      EXPECT_TRUE(buried.IsLocation(LOCATION_GRAVE));
    }
  }
}

TEST(AttackAnswers, ABigHitGivesFourThousandAndStillLands) {
  for (int attack : {2000, 1999}) {
    Ambush a(kBigGain, {.attack = attack});
    Play play = a.board.Attack(a.attacker);
    auto declared = [] {
      std::optional<OperationInfo> gain = Duel::GetOperationInfo(1, CATEGORY_RECOVER);
      ASSERT_TRUE(gain.has_value());
      EXPECT_EQ(std::tuple(gain->player, gain->param), std::tuple(me, 4000));
    };
    (attack == 2000 ? play.Respond(a.trap).Inspect(declared) : play.NeverOffering(a.trap))
        .Resolve();
    EXPECT_EQ(Duel::GetLP(me), 8000 - attack + (attack == 2000 ? 4000 : 0));
  }
}

// ---- Battle changes

TEST(AttackAnswers, TheAttackedMonsterSurvivesAndTheDamageComesBackTwice) {
  Ambush a(kReflection);
  Card second = a.board.Place(me, LOCATION_SZONE, kReflection);
  Card mine = a.board.Place(me, LOCATION_MZONE, {.attack = 1500});
  a.board.Attack(a.attacker, mine).Respond(a.trap).Resolve();
  EXPECT_TRUE(mine.IsOnField());
  EXPECT_EQ(Duel::GetLP(me), 7500);
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
  Card next = a.board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  a.board.Attack(next, mine).NeverOffering(second).Resolve();
  EXPECT_FALSE(mine.IsOnField());
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
}

// Turned face-down and up while the Trap waits, the attacked monster is still in the battle and is
// guarded; banished and returned, it is a new card out of the battle, and no flag is set.
TEST(AttackAnswers, TheReflectionGuardsOnlyTheMonsterStillInTheBattle) {
  struct Case {
    WhileItWaits way;
    bool guarded;
  };
  for (const Case& c : {Case{kTurnedFaceDownAndUp, true}, Case{kBanishedAndReturned, false}}) {
    SCOPED_TRACE(c.way.what);
    Ambush a(kReflection);
    Card mine = a.board.Place(me, LOCATION_MZONE, {.attack = 1500});
    a.board.Attack(a.attacker, mine)
        .Respond(a.trap)
        .Meanwhile([&] { c.way.befalls(mine); })
        .Resolve();
    EXPECT_EQ(Duel::GetFlagEffect(me, kReflection) != 0, c.guarded);
    if (c.guarded) {
      EXPECT_TRUE(mine.IsOnField());
      EXPECT_EQ(Duel::GetLP(me), 7500);
      EXPECT_EQ(Duel::GetLP(opponent), 7000);
    } else {
      EXPECT_EQ(Duel::GetLP(opponent), 8000);
    }
  }
}

// Two copies in one chain: the flag is asked only at activation, so both resolve, and each deals
// twice the damage back.
TEST(AttackAnswers, TwoReflectionsInOneChainEachDealTheDamageBackTwice) {
  Ambush a(kReflection);
  Card second = a.board.Place(me, LOCATION_SZONE, kReflection);
  Card mine = a.board.Place(me, LOCATION_MZONE, {.attack = 1500});
  a.board.Attack(a.attacker, mine).Respond(a.trap).Respond(second).Resolve();
  EXPECT_TRUE(mine.IsOnField());
  EXPECT_EQ(Duel::GetLP(me), 7500);
  EXPECT_EQ(Duel::GetLP(opponent), 6000);
}

TEST(AttackAnswers, AReflectionThatFoundTheMonsterGoneSetsNoFlag) {
  Ambush a(kReflection);
  Card second = a.board.Place(me, LOCATION_SZONE, kReflection);
  Card mine = a.board.Place(me, LOCATION_MZONE, {.attack = 1500});
  a.board.Attack(a.attacker, mine)
      .Respond(a.trap)
      .Meanwhile([&] { Duel::SendtoGrave(mine, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(Duel::GetFlagEffect(me, kReflection), 0);
  Card other = a.board.Place(me, LOCATION_MZONE, {.attack = 1500});
  a.board.Attack(a.board.Place(opponent, LOCATION_MZONE, {.attack = 2000}), other)
      .Respond(second)
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
}

// My attacked monster, which the opponent owns, returns to their hand as the cost of its own
// trigger before the Trap is activated: it is still my monster that was attacked, and the Trap,
// finding it gone, sets no flag.
TEST(AttackAnswers, AReflectionAnswersAnAttackedMonsterThatLeftBeforehand) {
  Ambush a(kReflection);
  Card mine = a.board.Place(me, LOCATION_MZONE, {.attack = 1500}, {.owner = opponent});
  a.board.MovesItselfOn(mine, EVENT_PRE_DAMAGE_CALCULATE, Cost::SelfToHand, /*forced=*/true);
  a.board.Attack(a.attacker, mine).Respond(a.trap).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_HAND) && mine.IsControler(opponent));
  EXPECT_TRUE(a.trap.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFlagEffect(me, kReflection), 0);
}

TEST(AttackAnswers, TheWeakerAttackerGainsTheGapBetweenTheLifePoints) {
  for (int gap : {1000, 0}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kLifeGap);
    Duel::SetLP(me, 8000 - gap);
    Card mine = board.Place(me, LOCATION_MZONE, {.attack = 1000});
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
    Play play = board.Attack(mine, theirs);
    (gap > 0 ? play.Respond(trap) : play.NeverOffering(trap)).Resolve();
    EXPECT_EQ(theirs.IsOnField(), gap == 0);
    EXPECT_EQ(mine.GetAttack(), 1000);
  }
}

// The attacker returns to its owner's hand as the cost of its own trigger at the start of damage
// calculation: whose attack it was comes from the battle's records. The opponent's attacker gone
// to my hand does not offer me the Trap; my own gone to theirs still does, and gains nothing.
TEST(AttackAnswers, TheGapReadsAnAttackerThatLeftBeforehandAsItAttacked) {
  for (Player attacking : {opponent, me}) {
    SCOPED_TRACE(attacking == me ? "mine" : "theirs");
    Board board({.turn_player = attacking});
    Card trap = board.Place(me, LOCATION_SZONE, kLifeGap);
    Duel::SetLP(me, 7000);
    Card attacker =
        board.Place(attacking, LOCATION_MZONE, {.attack = 1000}, {.owner = attacking.Opponent()});
    Card attacked = board.Place(attacking.Opponent(), LOCATION_MZONE, {.attack = 1500});
    board.MovesItselfOn(attacker, EVENT_PRE_DAMAGE_CALCULATE, Cost::SelfToHand, /*forced=*/true);
    Play play = board.Attack(attacker, attacked);
    (attacking == me ? play.Respond(trap) : play.NeverOffering(trap)).Resolve();
    EXPECT_TRUE(attacker.IsLocation(LOCATION_HAND));
    EXPECT_EQ(attacker.GetAttack(), 1000);
  }
}

// The attacker's ATK is judged as it is when the Trap is offered while it stays in the battle, and
// as damage calculation began once it has moved on: raised above the attacked monster's by the
// cost of its own trigger it is no weaker attacker, even when the attacked monster has gone to the
// hand meanwhile; lowered below it, it is one; banished and returned, it is a new card that
// attacked no one's weaker, yet the attack was answered, and it gains nothing.
TEST(AttackAnswers, TheGapJudgesTheAttackerAsItIsWhenOffered) {
  struct Case {
    const char* what;
    int attack;
    Number change;
    bool attacked_leaves, returns, offered;
    int after;
  };
  for (const Case& row : {Case{"raised", 1000, 1000, false, false, false, 2000},
                          Case{"raised, the attacked gone", 1000, 1000, true, false, false, 2000},
                          Case{"lowered", 1500, -500, false, false, true, 1000},
                          Case{"banished and returned", 1000, 0, false, true, true, 1000}}) {
    SCOPED_TRACE(row.what);
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kLifeGap);
    Duel::SetLP(me, 7000);
    Card mine = board.Place(me, LOCATION_MZONE, {.attack = row.attack});
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
    board.MovesItselfOn(
        mine, EVENT_PRE_DAMAGE_CALCULATE,
        [&board, row](const Call& call) {
          if (row.returns) return BanishAndReturnItself(call);
          if (!call.IsProbe()) board.Affect(call.Handler(), EFFECT_UPDATE_ATTACK, row.change);
          return true;
        },
        /*forced=*/true);
    if (row.attacked_leaves) {
      board.MovesItselfOn(theirs, EVENT_PRE_DAMAGE_CALCULATE, Cost::SelfToHand, /*forced=*/true);
    }
    Play play = board.Attack(mine, theirs);
    (row.offered ? play.Respond(trap) : play.NeverOffering(trap)).Resolve();
    EXPECT_EQ(trap.IsLocation(LOCATION_GRAVE), row.offered);
    EXPECT_EQ(mine.GetAttack(), row.after);
  }
}

// Raised in answer while the Trap's link waits, the attacker still gains the gap: the Trap asks
// only that it is face-up and still in the battle, and the gain lasts for that damage calculation.
TEST(AttackAnswers, TheGapIsGainedByAnAttackerRaisedWhileItWaits) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kLifeGap);
  Duel::SetLP(me, 7000);
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 1000});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
  board.Attack(mine, theirs)
      .Respond(trap)
      .Meanwhile([&] { board.Affect(mine, EFFECT_UPDATE_ATTACK, 1000); })
      .Resolve();
  EXPECT_FALSE(theirs.IsOnField());
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 500);
  EXPECT_EQ(mine.GetAttack(), 2000);
}

TEST(AttackAnswers, OneGapPerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_SZONE, kLifeGap);
  Card second = board.Place(me, LOCATION_SZONE, kLifeGap);
  Duel::SetLP(me, 7000);
  Group mine = board.Fill(me, LOCATION_MZONE, 2, {.attack = 1000});
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 2, {.attack = 1500});
  board.Attack(mine[0], theirs[0]).Respond(first).Resolve();
  board.Attack(mine[1], theirs[1]).NeverOffering(second).Resolve();
}

TEST(AttackAnswers, NoGapForAnAttackerThatIsNotWeaker) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kLifeGap);
  Duel::SetLP(me, 7000);
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 1500});
  board.Attack(mine, board.Place(opponent, LOCATION_MZONE, {.attack = 1500}))
      .NeverOffering(trap)
      .Resolve();
}

TEST(AttackAnswers, MyAttackerGainsAttackAndPiercesForTheTurn) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kPiercing);
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 1000});
  board.Attack(mine, board.Place(opponent, LOCATION_MZONE, {.defense = 1200}, kDefending))
      .Respond(trap)
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
  EXPECT_EQ(mine.GetAttack(), 1700);
  board.EndTurn().Resolve();
  EXPECT_EQ(mine.GetAttack(), 1000);
}

TEST(AttackAnswers, AnAttackerTurnedFaceDownGainsNothing) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kPiercing);
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 1000});
  board.Attack(mine)
      .Respond(trap)
      .Meanwhile([&] { Duel::ChangePosition(mine, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_FALSE(mine.IsHasEffect(EFFECT_PIERCE));
}

// My attacker banished and put back by its own trigger's cost, before the Trap, is a new card and
// no attacker: the Trap is not offered, and it gains nothing.
TEST(AttackAnswers, AnAttackerThatCameBackANewCardGainsNothing) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kPiercing);
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 1000});
  board.MovesItselfOn(mine, EVENT_ATTACK_ANNOUNCE, BanishAndReturnItself, /*forced=*/true);
  board.Attack(mine).NeverOffering(trap).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(mine.GetAttack(), 1000);
}

TEST(AttackAnswers, TheirAttackerGainsNothing) {
  Ambush a(kPiercing);
  a.board.Attack(a.attacker).NeverOffering(a.trap).Resolve();
}

TEST(AttackAnswers, ANegatedAttackDealsTheGapAtResolution) {
  for (bool facedown : {false, true}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kNegatedGap);
    Card negation = board.PlaceQuick(opponent, TYPE_TRAP, action::NegateAttack());
    Card mine = board.Place(me, LOCATION_MZONE, {.attack = 2500});
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
    Play play = board.Attack(mine, theirs).Respond(negation).Respond(trap);
    play.Meanwhile([&] {
          if (facedown) {
            Duel::ChangePosition(theirs, POS_FACEDOWN_DEFENSE);
          } else {
            board.Affect(theirs, EFFECT_UPDATE_ATTACK, 500);
          }
        })
        .Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), facedown ? 8000 : 8000 - 1000);
  }
}

}  // namespace
