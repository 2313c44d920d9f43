#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kPlantPayback = 13438207, kPsychicDamage = 16678947, kPsychicGain = 23323812,
                   kFacedownReplacement = 19590644, kFeedTheXyz = 19272658,
                   kBanishAllMonsters = 14391920, kExcavation = 15381252, kDirectGain = 22537443,
                   kBattleRecruit = 28378427, kSpellcasterRecruit = 16964437,
                   kGrowingGain = 2130625, kDamageShield = 16617334;

constexpr Lying kDefending = {.position = POS_FACEUP_DEFENSE};

// The opponent's turn, with a 2000 ATK attacker of theirs and my Set Trap.
struct Ambush {
  Board board{{.turn_player = opponent}};
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  Card trap;

  explicit Ambush(Passcode code) : trap(board.Place(me, LOCATION_SZONE, code)) {}
};

TEST(BattleAftermath, APlantThatDestroysDealsTheOriginalAttack) {
  enum { kPlays, kZeroAttack, kNotAPlant, kBanished };
  for (int way : {kPlays, kZeroAttack, kNotAPlant, kBanished}) {
    SCOPED_TRACE(way);
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kPlantPayback);
    Card plant =
        board.Place(me, LOCATION_MZONE,
                    {.race = way == kNotAPlant ? RACE_WARRIOR : RACE_PLANT, .attack = 3000});
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = way == kZeroAttack ? 0 : 1200});
    board.Affect(theirs, EFFECT_UPDATE_ATTACK, 500);
    if (way == kBanished) board.Affect(theirs, EFFECT_TO_GRAVE_REDIRECT, LOCATION_REMOVED);
    Play play = board.Attack(plant, theirs);
    (way == kPlays ? play.Respond(trap) : play.NeverOffering(trap)).Resolve();
    int battle = 3000 - (way == kZeroAttack ? 500 : 1700);
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - battle - (way == kPlays ? 1200 : 0));
  }
}

// The battle is judged as it left its monsters: the destroyed one moved on from the Graveyard by
// its own trigger's cost before the Trap is offered, or the Plant by its own, still counts.
TEST(BattleAftermath, APlantsPaybackAnswersTheBattleAfterItsMonstersMovedOn) {
  enum { kDestroyedBanished, kDestroyedBackAsNew, kPlantBanished };
  for (int way : {kDestroyedBanished, kDestroyedBackAsNew, kPlantBanished}) {
    SCOPED_TRACE(way);
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kPlantPayback);
    Card plant = board.Place(me, LOCATION_MZONE, {.race = RACE_PLANT, .attack = 3000});
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1200});
    if (way == kDestroyedBanished) board.BanishesItselfOn(theirs, EVENT_BATTLE_DESTROYED, true);
    if (way == kDestroyedBackAsNew)
      ComesBackToTheGraveyardOn(board, theirs, EVENT_BATTLE_DESTROYED);
    if (way == kPlantBanished) board.BanishesItselfOn(plant, EVENT_BATTLE_DESTROYING, true);
    board.Attack(plant, theirs).Respond(trap).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1800 - 1200);
  }
}

// That the destroyer is a Plant is asked as the Trap is offered: one that its own trigger's cost
// made a Warrior first is answered by nothing.
TEST(BattleAftermath, APlantsPaybackAsksTheTypeAsItIsOffered) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kPlantPayback);
  Card plant = board.Place(me, LOCATION_MZONE, {.race = RACE_PLANT, .attack = 3000});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1200});
  board.MovesItselfOn(
      plant, EVENT_BATTLE_DESTROYING,
      [](const Call& call) {
        if (!call.IsProbe()) {
          SingleEffect(call.Handler(), EFFECT_CHANGE_RACE)
              .SetValue(RACE_WARRIOR)
              .SetReset(RESET_EVENT | RESETS_STANDARD)
              .Register();
        }
        return true;
      },
      /*forced=*/true);
  board.Attack(plant, theirs).NeverOffering(trap).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1800);
}

TEST(BattleAftermath, APsychicDestroyedByTheAttackerStrikesBack) {
  for (Passcode code : {kPsychicDamage, kPsychicGain}) {
    SCOPED_TRACE(code);
    Ambush a(code);
    Card psychic = a.board.Place(me, LOCATION_MZONE, {.race = RACE_PSYCHIC, .level = 3});
    a.board.Attack(a.attacker, psychic)
        .Respond(a.trap)
        .Inspect([code] {
          if (code == kPsychicDamage) {
            EXPECT_EQ(Duel::GetOperationInfo(1, CATEGORY_DAMAGE)->param, 900);
          }
        })
        .Resolve();
    EXPECT_TRUE(a.attacker.IsReason(REASON_DESTROY) && a.attacker.IsReason(REASON_EFFECT));
    EXPECT_EQ(Duel::GetLP(opponent), code == kPsychicDamage ? 8000 - 900 : 8000);
    EXPECT_EQ(Duel::GetLP(me), code == kPsychicGain ? 7000 + 2000 : 7000);
  }
}

// Its gain is declared for its own player: under a rule that turns my gains into damage, it is an
// effect that would inflict damage to me, which my hand's shield answers, and I lose nothing.
TEST(BattleAftermath, ThePsychicGainIsDeclaredForItsPlayer) {
  Ambush a(kPsychicGain);
  Card psychic = a.board.Place(me, LOCATION_MZONE, {.race = RACE_PSYCHIC, .level = 3}, kDefending);
  Card shield = a.board.Place(me, LOCATION_HAND, kDamageShield);
  a.board.Affect(me, EFFECT_REVERSE_RECOVER, 1);
  a.board.Attack(a.attacker, psychic).Respond(a.trap).Respond(shield).Resolve();
  EXPECT_TRUE(shield.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(a.attacker.IsReason(REASON_DESTROY) && a.attacker.IsReason(REASON_EFFECT));
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

// The Psychic I controlled and the opponent owns falls into their Graveyard and is banished from
// there by its own trigger's cost before the trap could answer: it was still my Psychic as the
// battle sent it to the Graveyard, and either trap is offered; the damage counts the Level it had.
TEST(BattleAftermath, BothPsychicAnswersTakeMyPsychicThatMovedOnFirst) {
  for (Passcode code : {kPsychicDamage, kPsychicGain}) {
    SCOPED_TRACE(code);
    Ambush a(code);
    Card psychic =
        a.board.Place(me, LOCATION_MZONE, {.race = RACE_PSYCHIC, .level = 3, .attack = 1000},
                      {.owner = opponent});
    a.board.BanishesItselfOn(psychic, EVENT_BATTLE_DESTROYED);
    a.board.Attack(a.attacker, psychic).Trigger(psychic).Respond(a.trap).Resolve();
    ASSERT_TRUE(psychic.IsLocation(LOCATION_REMOVED));
    EXPECT_FALSE(a.attacker.IsOnField());
    EXPECT_EQ(Duel::GetLP(me), 8000 - 1000 + (code == kPsychicGain ? 2000 : 0));
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - (code == kPsychicDamage ? 900 : 0));
  }
}

// The attacker's own trigger, before the trap can answer, changes the Type of my Psychic lying in
// the Graveyard. The damage asks that the monster is a Psychic there as it is offered: made a
// Warrior, it is not answered; left a Psychic by the same link, it is.
TEST(BattleAftermath, TheDamageAsksThePsychicInTheGraveyardForItsTypeAsItIsOffered) {
  for (Race becomes : {RACE_WARRIOR, RACE_PSYCHIC}) {
    SCOPED_TRACE(becomes);
    Ambush a(kPsychicDamage);
    Card psychic =
        a.board.Place(me, LOCATION_MZONE, {.race = RACE_PSYCHIC, .level = 3, .attack = 1000});
    a.board.MovesItselfOn(a.attacker, EVENT_BATTLE_DESTROYING, [=](const Call& call) {
      if (call.IsProbe()) return true;
      SingleEffect(call.Handler(), EFFECT_CHANGE_RACE).SetValue(becomes).RegisterOn(psychic);
      return true;
    });
    Play play = a.board.Attack(a.attacker, psychic).Trigger(a.attacker);
    (becomes == RACE_PSYCHIC ? play.Respond(a.trap) : play.NeverOffering(a.trap)).Resolve();
    ASSERT_TRUE(psychic.IsLocation(LOCATION_GRAVE) && psychic.IsRace(becomes));
    EXPECT_EQ(a.attacker.IsOnField(), becomes != RACE_PSYCHIC);
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - (becomes == RACE_PSYCHIC ? 900 : 0));
  }
}

TEST(BattleAftermath, OnlyTheDamageNeedsALevelAndTheGraveyard) {
  enum { kNoLevel, kBanished, kNotPsychic, kMyOwnAttack };
  for (int way : {kNoLevel, kBanished, kNotPsychic, kMyOwnAttack}) {
    for (Passcode code : {kPsychicDamage, kPsychicGain}) {
      SCOPED_TRACE(testing::Message() << way << " " << code);
      Board board({.turn_player = way == kMyOwnAttack ? me : opponent});
      Card trap = board.Place(me, LOCATION_SZONE, code);
      Card psychic = board.Place(me, LOCATION_MZONE,
                                 {.race = way == kNotPsychic ? RACE_FIEND : RACE_PSYCHIC,
                                  .level = way == kNoLevel ? 0 : 4,
                                  .attack = way == kMyOwnAttack ? 0 : 1000});
      Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
      if (way == kBanished) board.Affect(psychic, EFFECT_TO_GRAVE_REDIRECT, LOCATION_REMOVED);
      Play play =
          way == kMyOwnAttack ? board.Attack(psychic, theirs) : board.Attack(theirs, psychic);
      bool offered = code == kPsychicGain && (way == kNoLevel || way == kBanished);
      (offered ? play.Respond(trap) : play.NeverOffering(trap)).Resolve();
      EXPECT_EQ(theirs.IsOnField(), !offered);
    }
  }
}

TEST(BattleAftermath, TheGainIsTheAttackAsItWasDestroyed) {
  Ambush a(kPsychicGain);
  Card psychic = a.board.Place(me, LOCATION_MZONE, {.race = RACE_PSYCHIC});
  a.board.Attack(a.attacker, psychic)
      .Respond(a.trap)
      .Inspect([] { EXPECT_EQ(Duel::GetOperationInfo(1, CATEGORY_RECOVER)->param, 2000); })
      .Meanwhile([&] { a.board.Affect(a.attacker, EFFECT_UPDATE_ATTACK, 700); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7000 + 2700);
}

// The attacker while the gain waits: turned face-down and back it is still the target, destroyed
// for its ATK; banished and returned it is a new card, and nothing happens.
TEST(BattleAftermath, TheGainSparesAnAttackerThatCameBackAsANewCard) {
  for (Disturbance way : {Disturbance::kTurnedAndBack, Disturbance::kPutBack}) {
    Ambush a(kPsychicGain);
    Card psychic = a.board.Place(me, LOCATION_MZONE, {.race = RACE_PSYCHIC});
    a.board.Attack(a.attacker, psychic)
        .Respond(a.trap)
        .Meanwhile([&] { Undergo(a.attacker, way); })
        .Resolve();
    bool struck = way == Disturbance::kTurnedAndBack;
    EXPECT_EQ(a.attacker.IsOnField(), !struck);
    EXPECT_EQ(Duel::GetLP(me), struck ? 7000 + 2000 : 7000);
  }
}

// The destroyed monster is judged by its Type on the field, as effects had made it; an attacker
// that the opponent controls and the player owns is struck, and its ATK gained, all the same.
TEST(BattleAftermath, TheGainReadsThePsychicOnTheFieldAndStrikesABorrowedAttacker) {
  enum { kMadePsychic, kNoLongerPsychic, kMyOwnAttacker };
  for (int way : {kMadePsychic, kNoLongerPsychic, kMyOwnAttacker}) {
    SCOPED_TRACE(way);
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kPsychicGain);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000},
                                {.owner = way == kMyOwnAttacker ? me : opponent});
    Card mine = board.Place(me, LOCATION_MZONE,
                            {.race = way == kMadePsychic ? RACE_WARRIOR : RACE_PSYCHIC});
    if (way == kMadePsychic) board.Affect(mine, EFFECT_CHANGE_RACE, RACE_PSYCHIC);
    if (way == kNoLongerPsychic) board.Affect(mine, EFFECT_CHANGE_RACE, RACE_WARRIOR);
    Play play = board.Attack(attacker, mine);
    if (way == kNoLongerPsychic) {
      play.NeverOffering(trap).Resolve();
      EXPECT_TRUE(attacker.IsOnField());
      continue;
    }
    play.Respond(trap).Resolve();
    EXPECT_TRUE(attacker.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(attacker.IsControler(me), way == kMyOwnAttacker);
    EXPECT_EQ(Duel::GetLP(me), 7000 + 2000);
  }
}

// The attacker and my Psychic destroy each other: the battle's event holds both, the attacker
// first, and only the second is my Psychic. The attacker is no longer in the battle, so there is
// nothing to strike, whichever of the two the condition reads.
TEST(BattleAftermath, NoStrikeBackWhenTheAttackerFellToo) {
  for (Passcode code : {kPsychicDamage, kPsychicGain}) {
    SCOPED_TRACE(code);
    Ambush a(code);
    Card psychic =
        a.board.Place(me, LOCATION_MZONE, {.race = RACE_PSYCHIC, .level = 4, .attack = 2000});
    Group destroyed;
    DuelWatcher(psychic, EVENT_BATTLE_DESTROYED)
        .SetOperation([&destroyed](const Call& call) { destroyed = call.eg.Clone(); })
        .RegisterFor(PLAYER_0);
    a.board.Attack(a.attacker, psychic).NeverOffering(a.trap).Resolve();
    ASSERT_EQ(destroyed.size(), 2u);
    EXPECT_EQ(destroyed.GetFirst(), a.attacker);
    EXPECT_TRUE(a.attacker.IsReason(REASON_BATTLE) && psychic.IsReason(REASON_BATTLE));
    EXPECT_EQ(Duel::GetLP(me), 8000);
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
  }
}

// Two copies chained to one battle: the later link strikes the attacker, and the earlier one,
// its target gone, gains nothing.
TEST(BattleAftermath, TwoGainsChainedStrikeTheAttackerOnce) {
  Ambush a(kPsychicGain);
  Card second = a.board.Place(me, LOCATION_SZONE, kPsychicGain);
  Card psychic = a.board.Place(me, LOCATION_MZONE, {.race = RACE_PSYCHIC});
  a.board.Attack(a.attacker, psychic).Respond(a.trap).Respond(second).Resolve();
  EXPECT_TRUE(a.attacker.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 7000 + 2000);
}

TEST(BattleAftermath, NothingHappensOnceTheAttackerChangedHands) {
  for (Passcode code : {kPsychicDamage, kPsychicGain}) {
    Ambush a(code);
    Card psychic = a.board.Place(me, LOCATION_MZONE, {.race = RACE_PSYCHIC});
    a.board.Attack(a.attacker, psychic)
        .Respond(a.trap)
        .Meanwhile([&] { Duel::GetControl(a.attacker, me); })
        .Resolve();
    EXPECT_TRUE(a.attacker.IsOnField());
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
    EXPECT_EQ(Duel::GetLP(me), 7000);
  }
}

TEST(BattleAftermath, AReplacementUpToTheDestroyedMonstersAttackIsSetAndShown) {
  for (int attack : {1000, 1001}) {
    Ambush a(kFacedownReplacement);
    Card second = a.board.Place(me, LOCATION_SZONE, kFacedownReplacement);
    Card replacement = a.board.Place(me, LOCATION_DECK, {.attack = attack});
    Card mine = a.board.Place(me, LOCATION_MZONE);
    Play play = a.board.Attack(a.attacker, mine);
    if (attack > 1000) {
      play.NeverOffering(a.trap).Resolve();
      continue;
    }
    play.Respond(a.trap).Resolve();
    EXPECT_EQ(replacement.GetPosition(), POS_FACEDOWN_DEFENSE);
    EXPECT_TRUE(a.board.WasShown(replacement, opponent));
    // Only one may be activated in a turn.
    Card other = a.board.Place(me, LOCATION_MZONE);
    a.board.Place(me, LOCATION_DECK, {.attack = 0});
    Card attacker = a.board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    a.board.Attack(attacker, other).NeverOffering(second).Resolve();
  }
}

// Under every rule mode, the Set Trap answers my monster destroyed by battle alone: not the
// opponent's attacker that my monster destroys, nor my monster destroyed by an effect.
TEST(BattleAftermath, TheReplacementAnswersOnlyMyMonsterDestroyedByBattleUnderEveryMode) {
  enum { kMineByBattle, kTheirsByBattle, kMineByEffect };
  for (DuelFlag mode : {DUEL_MODE_SPEED, DUEL_MODE_RUSH, DUEL_MODE_MR1, DUEL_MODE_GOAT,
                        DUEL_MODE_MR2, DUEL_MODE_MR3, DUEL_MODE_MR4, DUEL_MODE_MR5}) {
    for (int way : {kMineByBattle, kTheirsByBattle, kMineByEffect}) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << ", way " << way);
      Board board({.mode = mode, .turn_player = opponent});
      Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
      Card trap = board.Place(me, LOCATION_SZONE, kFacedownReplacement);
      Card mine = board.Place(me, LOCATION_MZONE, {.attack = way == kTheirsByBattle ? 2500 : 1500});
      Card replacement = board.Place(me, LOCATION_DECK, {.attack = 1000});
      Play play =
          way == kMineByEffect ? board.Destroy(opponent, mine) : board.Attack(attacker, mine);
      if (way == kMineByBattle) {
        play.Respond(trap).Resolve();
        EXPECT_EQ(replacement.GetPosition(), POS_FACEDOWN_DEFENSE);
      } else {
        play.NeverOffering(trap).Resolve();
        EXPECT_TRUE(replacement.IsLocation(LOCATION_DECK));
      }
      EXPECT_EQ(mine.IsLocation(LOCATION_GRAVE), way != kTheirsByBattle);
    }
  }
}

TEST(BattleAftermath, TheReplacementMayComeFromTheHand) {
  Ambush a(kFacedownReplacement);
  Card mine = a.board.Place(me, LOCATION_MZONE);
  Card held = a.board.Place(me, LOCATION_HAND, {.attack = 0});
  a.board.Attack(a.attacker, mine)
      .Respond(a.trap)
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND | LOCATION_DECK);
      })
      .Resolve();
  EXPECT_TRUE(held.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(held.GetPosition(), POS_FACEDOWN_DEFENSE);
}

TEST(BattleAftermath, TheReplacementFollowsTheAttackWhereTheMonsterLies) {
  Ambush a(kFacedownReplacement);
  a.board.Fill(opponent, LOCATION_MZONE, 4);  // only my room counts
  Card mine = a.board.Place(me, LOCATION_MZONE);
  Card strong = a.board.Place(me, LOCATION_DECK, {.attack = 1500});
  a.board.Place(me, LOCATION_DECK, {.attack = 100});
  a.board.Attack(a.attacker, mine)
      .Respond(a.trap)
      .Meanwhile([&] { a.board.Affect(mine, EFFECT_UPDATE_ATTACK, 500); })
      .Choose(strong)
      .Resolve();
  EXPECT_TRUE(strong.IsLocation(LOCATION_MZONE));
}

TEST(BattleAftermath, AnOpponentsMonsterSentFromTheFieldFeedsMyXyz) {
  for (bool by_battle : {true, false}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kFeedTheXyz);
    Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT, .attack = 2500});
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    Card buried = board.Place(opponent, LOCATION_GRAVE);
    board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_SPELL});
    // Sent by an earlier link than the last: only a card that may answer later still can.
    Card sender = board.PlaceQuick(me, TYPE_TRAP, action::SendToGrave(Theirs(LOCATION_MZONE)));
    Play play = by_battle ? board.Attack(xyz, theirs)
                          : board.Do(me, [](const Call&) { Duel::Recover(me, 100, REASON_EFFECT); })
                                .Respond(sender);
    Card watcher = board.PlaceTargetWatcher(opponent);
    play.Respond(trap).Respond(watcher).By(me).Choose(buried).Resolve();
    EXPECT_EQ(xyz.GetOverlayCount(), 1);
    EXPECT_TRUE(buried.IsLocation(LOCATION_OVERLAY));
    EXPECT_EQ(Duel::GetLP(opponent), (by_battle ? 6500 : 8000) + 100);
  }
}

// Their monster that my Xyz destroyed is banished from the Graveyard by its own trigger's cost
// before the trap could answer: it still left their Monster Zone, and the trap still feeds my Xyz.
TEST(BattleAftermath, TheirMonsterThatMovedOnFirstStillFeedsMyXyz) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kFeedTheXyz);
  Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT, .attack = 2500});
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card buried = board.Place(opponent, LOCATION_GRAVE);
  board.BanishesItselfOn(theirs, EVENT_BATTLE_DESTROYED);
  board.Attack(xyz, theirs).Trigger(theirs).Respond(trap).Choose(buried).Resolve();
  ASSERT_TRUE(theirs.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(buried.IsLocation(LOCATION_OVERLAY));
  EXPECT_EQ(xyz.GetOverlayCount(), 1);
}

TEST(BattleAftermath, MyOwnMonstersOrTheirHandDoNotFeedTheXyz) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kFeedTheXyz);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT});
  Card mine = board.Place(me, LOCATION_MZONE);
  Card held = board.Place(opponent, LOCATION_HAND);
  board.Place(opponent, LOCATION_GRAVE);
  board.SendToGrave(me, mine).NeverOffering(trap).Resolve();
  board.SendToGrave(me, held).NeverOffering(trap).Resolve();
}

TEST(BattleAftermath, FromTheGraveyardItTurnsAMonsterFromTheExtraDeck) {
  struct Case {
    Position before, after;
  };
  for (const Case& c : {Case{POS_FACEUP_ATTACK, POS_FACEUP_DEFENSE},
                        {POS_FACEUP_DEFENSE, POS_FACEUP_ATTACK},
                        {POS_FACEDOWN_DEFENSE, POS_FACEUP_ATTACK}}) {
    Board board;
    Card trap = board.Place(me, LOCATION_GRAVE, kFeedTheXyz);
    board.Place(opponent, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_EFFECT});
    Card fusion =
        board.Place(opponent, LOCATION_MZONE, {.type = TYPE_FUSION}, {.position = c.before});
    board.Activate(trap).Resolve();
    EXPECT_EQ(fusion.GetPosition(), c.after);
    EXPECT_TRUE(trap.IsLocation(LOCATION_REMOVED));
  }
}

TEST(BattleAftermath, EveryMonsterOfTheDecksAndGraveyardsIsBanishedAfterAHeavyHit) {
  for (int attack : {3000, 2999}) {
    Ambush a(kBanishAllMonsters);
    a.board.Affect(a.attacker, EFFECT_UPDATE_ATTACK, attack - 2000);
    Card decked = a.board.Place(opponent, LOCATION_DECK), mine = a.board.Place(me, LOCATION_DECK);
    Card buried = a.board.Place(opponent, LOCATION_GRAVE),
         spell = a.board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
    Play play = a.board.Attack(a.attacker);
    if (attack < 3000) {
      play.NeverOffering(a.trap).Resolve();
      continue;
    }
    play.Respond(a.trap).Resolve();
    for (Card c : {decked, mine, buried}) EXPECT_TRUE(c.IsLocation(LOCATION_REMOVED));
    EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE) && a.attacker.IsOnField());
  }
}

TEST(BattleAftermath, UnderTheFieldBanishingRuleTheMonsterZonesAreSwept) {
  Ambush a(kBanishAllMonsters);
  a.board.Affect(a.attacker, EFFECT_UPDATE_ATTACK, 1000);
  a.board.Affect(opponent, CARD_SPIRIT_ELIMINATION);
  Card buried = a.board.Place(opponent, LOCATION_GRAVE);
  a.board.Attack(a.attacker).Respond(a.trap).Resolve();
  EXPECT_TRUE(a.attacker.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(buried.IsLocation(LOCATION_GRAVE));
}

TEST(BattleAftermath, ExcavatedMonstersDealDamageUntilASpell) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kExcavation);
  Card held = board.Place(me, LOCATION_HAND);
  Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 1500});
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
  Group monsters = board.Fill(me, LOCATION_DECK, 2, Plain{});
  board.Attack(attacker).Respond(trap).Resolve();
  EXPECT_TRUE(held.IsLocation(LOCATION_GRAVE) && held.IsReason(REASON_DISCARD));
  for (Card c : monsters) EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1500 - 1000);
  EXPECT_EQ(Duel::GetDecktopGroup(me, 1).GetFirst().GetType(), TYPE_SPELL);
}

// The monster I controlled and the opponent owns deals the hit and banishes itself by its own
// trigger's cost before the trap could answer: it was still mine as it dealt the damage, and the
// excavation is offered.
TEST(BattleAftermath, TheExcavationAnswersMyHitterThatMovedOnFirst) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kExcavation);
  board.Place(me, LOCATION_HAND);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
  board.Place(me, LOCATION_DECK);
  Card hitter =
      board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 1000}, {.owner = opponent});
  board.BanishesItselfOn(hitter, EVENT_BATTLE_DAMAGE);
  board.Attack(hitter).Trigger(hitter).Respond(trap).Resolve();
  ASSERT_TRUE(hitter.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1000 - 500);
}

// My hitter, by its own trigger's cost before the trap could answer, comes under the opponent's
// control: the trap asks as it is offered who controls it, and is not offered.
TEST(BattleAftermath, TheExcavationAsksWhoControlsTheHitterAsItIsOffered) {
  for (bool taken : {false, true}) {
    SCOPED_TRACE(taken);
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kExcavation);
    board.Place(me, LOCATION_HAND);
    board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
    board.Place(me, LOCATION_DECK);
    Card hitter = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 1000});
    board.MovesItselfOn(hitter, EVENT_BATTLE_DAMAGE, [=](const Call& call) {
      if (!call.IsProbe() && taken) Duel::GetControl(hitter, opponent);
      return true;
    });
    Play play = board.Attack(hitter).Trigger(hitter);
    (taken ? play.NeverOffering(trap) : play.Respond(trap)).Resolve();
    EXPECT_EQ(hitter.IsControler(opponent), taken);
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1000 - (taken ? 0 : 500));
  }
}

// What befalls my hitter once the trap has answered it: the excavation asks nothing more of it, and
// digs and deals its damage all the same.
TEST(BattleAftermath, TheExcavationDigsWhateverBefallsTheHitterAsTheLinkWaits) {
  for (WhileItWaits meanwhile : {kTaken, kTurnedFaceDownAndUp, kBanishedAndReturned}) {
    SCOPED_TRACE(meanwhile.what);
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kExcavation);
    board.Place(me, LOCATION_HAND);
    board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
    Card dug = board.Place(me, LOCATION_DECK);
    Card hitter = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 1000});
    board.Attack(hitter).Respond(trap).Meanwhile([&] { meanwhile.befalls(hitter); }).Resolve();
    EXPECT_TRUE(dug.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1000 - 500);
  }
}

TEST(BattleAftermath, TheExcavationStopsWithTheDeckAndComesOncePerTurn) {
  Board board({.deck = 0});
  Card trap = board.Place(me, LOCATION_SZONE, kExcavation);
  Card second = board.Place(me, LOCATION_SZONE, kExcavation);
  board.Fill(me, LOCATION_HAND, 2, Plain{});
  Group attackers = board.Fill(me, LOCATION_MZONE, 2, Plain{});
  board.Fill(me, LOCATION_DECK, 2, Plain{});
  board.Attack(attackers[0]).Respond(trap).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1000 - 1000);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_DECK), 0);
  board.Place(me, LOCATION_HAND);
  board.Place(me, LOCATION_DECK);
  board.Attack(attackers[1]).NeverOffering(second).Resolve();
}

TEST(BattleAftermath, AtMostEightMonstersAreExcavated) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kExcavation);
  board.Place(me, LOCATION_HAND);
  Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 1000});
  board.Fill(me, LOCATION_DECK, 9, Plain{});
  board.Attack(attacker).Respond(trap).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1000 - 4000);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), 1 + 8 + 1);
}

TEST(BattleAftermath, TheExcavationNeedsAWholeDiscardableHandAndALightHit) {
  enum { kEmptyHand, kUndiscardable, kTooMuch, kAttacked };
  for (int way : {kEmptyHand, kUndiscardable, kTooMuch, kAttacked}) {
    SCOPED_TRACE(way);
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kExcavation);
    if (way != kEmptyHand) board.Place(me, LOCATION_HAND);
    if (way == kUndiscardable) board.Affect(board.Place(me, LOCATION_HAND), EFFECT_CANNOT_TO_GRAVE);
    Card attacker = board.Place(me, LOCATION_MZONE, {.attack = way == kTooMuch ? 1501 : 1500});
    Card target = way == kAttacked ? board.Place(opponent, LOCATION_MZONE, {.attack = 0}) : Card();
    board.Attack(attacker, target).NeverOffering(trap).Resolve();
  }
}

TEST(BattleAftermath, ADirectHitOnTheOpponentIsGained) {
  for (Player attacking : {me, opponent}) {
    Board board({.turn_player = attacking});
    Card trap = board.Place(me, LOCATION_SZONE, kDirectGain);
    Card attacker = board.Place(attacking, LOCATION_MZONE, {.attack = 1300});
    Play play = board.Attack(attacker);
    if (attacking == opponent) {
      play.NeverOffering(trap).Resolve();
      continue;
    }
    play.Respond(trap).Resolve();
    EXPECT_EQ(Duel::GetLP(me), 9300);
  }
}

// What is gained is the damage that the hit dealt, whatever becomes of the attacker meanwhile.
TEST(BattleAftermath, ADirectHitIsGainedAsDealtThoughTheAttackerMovedOn) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kDirectGain);
  Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 1300});
  board.Attack(attacker)
      .Respond(trap)
      .Meanwhile([&] {
        BanishAndReturn(attacker);
        attacker.UpdateAttack(1000);
      })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(me), 9300);
}

TEST(BattleAftermath, AnAttackOnAMonsterGainsNothing) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kDirectGain);
  Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 1300});
  board.Attack(attacker, board.Place(opponent, LOCATION_MZONE, {.attack = 100}))
      .NeverOffering(trap)
      .Resolve();
}

TEST(BattleAftermath, TheBattleDamageRecruitsAtMostItsOwnAttack) {
  Ambush a(kBattleRecruit);
  Card discard = a.board.Place(me, LOCATION_HAND);
  Card exact = a.board.Place(me, LOCATION_DECK, {.attack = 2000});
  a.board.Place(me, LOCATION_DECK, {.attack = 2001});
  a.board.Attack(a.attacker).Respond(a.trap).Resolve();
  EXPECT_TRUE(discard.IsReason(REASON_DISCARD | REASON_COST));
  EXPECT_EQ(exact.GetPosition(), POS_FACEUP_ATTACK);
}

TEST(BattleAftermath, TheRecruitsNeedTheirKind) {
  enum { kNoDiscard, kEffectDamage, kAllTooStrong };
  for (int way : {kNoDiscard, kEffectDamage, kAllTooStrong}) {
    Ambush a(kBattleRecruit);
    if (way != kNoDiscard) a.board.Place(me, LOCATION_HAND);
    a.board.Place(me, LOCATION_DECK, {.attack = way == kAllTooStrong ? 2001 : 0});
    if (way == kEffectDamage) {
      a.board.Do(opponent, [](const Call&) { Duel::Damage(me, 2000, REASON_EFFECT); })
          .NeverOffering(a.trap)
          .Resolve();
    } else {
      a.board.Attack(a.attacker).NeverOffering(a.trap).Resolve();
    }
  }
}

TEST(BattleAftermath, AnyDamageRecruitsADarkSpellcaster) {
  struct Case {
    Race race;
    Attribute attribute;
    int attack;
    bool summoned;
  };
  for (const Case& c : {Case{RACE_SPELLCASTER, ATTRIBUTE_DARK, 800, true},
                        {RACE_SPELLCASTER, ATTRIBUTE_DARK, 801, false},
                        {RACE_SPELLCASTER, ATTRIBUTE_LIGHT, 800, false},
                        {RACE_FIEND, ATTRIBUTE_DARK, 800, false}}) {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kSpellcasterRecruit);
    Card recruit = board.Place(me, LOCATION_DECK,
                               {.attribute = c.attribute, .race = c.race, .attack = c.attack});
    Play play = board.Do(opponent, [](const Call&) { Duel::Damage(me, 800, REASON_EFFECT); });
    (c.summoned ? play.Respond(trap) : play.NeverOffering(trap)).Resolve();
    EXPECT_EQ(recruit.IsLocation(LOCATION_MZONE), c.summoned);
  }
}

TEST(BattleAftermath, TheSpellcasterComesInTheDamageStepToo) {
  Ambush a(kSpellcasterRecruit);
  Card recruit =
      a.board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_DARK, .race = RACE_SPELLCASTER});
  a.board.Attack(a.attacker).Respond(a.trap).Resolve();
  EXPECT_TRUE(recruit.IsLocation(LOCATION_MZONE));
}

TEST(BattleAftermath, EachCopyAlreadyInTheGraveyardAddsToTheGain) {
  for (int copies : {0, 2}) {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kGrowingGain);
    for (int i = 0; i < copies; ++i) board.Place(me, LOCATION_GRAVE, kGrowingGain);
    board.Place(opponent, LOCATION_GRAVE, kGrowingGain);
    board.Do(opponent, [](const Call&) { Duel::Damage(me, 100, REASON_EFFECT); })
        .Respond(trap)
        .Resolve();
    EXPECT_EQ(Duel::GetLP(me), 8000 - 100 + 1000 + 500 * copies);
  }
}

TEST(BattleAftermath, OnlyTheDamagedPlayerGains) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kGrowingGain);
  board.Do(me, [](const Call&) { Duel::Damage(opponent, 100, REASON_EFFECT); })
      .NeverOffering(trap)
      .Resolve();
  Ambush a(kGrowingGain);
  a.board.Attack(a.attacker).Respond(a.trap).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000 - 2000 + 1000);
}

// Banished from the Graveyard in answer, or banished and sent back there, the destroyed monster is
// a new card, though the battle still names it: nothing is summoned.
TEST(BattleAftermath, TheReplacementStopsForADestroyedMonsterThatMovedOnInAnswer) {
  for (bool back : {false, true}) {
    SCOPED_TRACE(back);
    Ambush a(kFacedownReplacement);
    Card mine = a.board.Place(me, LOCATION_MZONE, {.attack = 1500});
    Card replacement = a.board.Place(me, LOCATION_DECK, {.attack = 1000});
    a.board.Attack(a.attacker, mine)
        .Respond(a.trap)
        .Meanwhile([&] {
          Duel::Remove(mine, POS_FACEUP, REASON_EFFECT);
          if (back) Duel::SendtoGrave(mine, REASON_EFFECT);
        })
        .Resolve();
    ASSERT_TRUE(mine.IsLocation(back ? LOCATION_GRAVE : LOCATION_REMOVED));
    EXPECT_TRUE(replacement.IsLocation(LOCATION_DECK));
  }
}

// Banished from the Graveyard by the cost of its own trigger before the Trap could answer, the
// destroyed monster was last moved by that cost, not by the battle: the Trap is not offered.
TEST(BattleAftermath, TheReplacementIsNotOfferedForADestroyedMonsterThatMovedOnBeforehand) {
  Ambush a(kFacedownReplacement);
  Card mine = a.board.Place(me, LOCATION_MZONE, {.attack = 1500});
  Card replacement = a.board.Place(me, LOCATION_DECK, {.attack = 1000});
  a.board.BanishesItselfOn(mine, EVENT_BATTLE_DESTROYED, /*forced=*/true);
  a.board.Attack(a.attacker, mine).Forced(mine).NeverOffering(a.trap).Resolve();
  ASSERT_TRUE(mine.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(replacement.IsLocation(LOCATION_DECK));
}

// The monster I controlled and the opponent owns goes to their Graveyard: it was mine in the
// battle, and the replacement comes.
TEST(BattleAftermath, TheReplacementAnswersMyMonsterThatTheOpponentOwns) {
  Ambush a(kFacedownReplacement);
  Card mine = a.board.Place(me, LOCATION_MZONE, {.attack = 1500}, {.owner = opponent});
  Card replacement = a.board.Place(me, LOCATION_DECK, {.attack = 1500});
  a.board.Attack(a.attacker, mine).Respond(a.trap).Resolve();
  ASSERT_TRUE(mine.IsLocation(LOCATION_GRAVE) && mine.IsControler(opponent));
  EXPECT_EQ(replacement.GetPosition(), POS_FACEDOWN_DEFENSE);
}

}  // namespace
