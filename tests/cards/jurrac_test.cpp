#include "board.h"

namespace {

constexpr Passcode kCaller = 11012887, kAvenger = 16111820, kSynchro = 17548456, kDrawer = 17948378,
                   kSplitter = 20568404, kGrower = 23927545;

Plain Jurrac(int level = 4, int attack = 1000) {
  return {.type = TYPE_EFFECT,
          .setcodes = {SET_JURRAC},
          .race = RACE_DINOSAUR,
          .level = level,
          .attack = attack};
}

// Destroying a monster by battle calls a Jurrac of 1700 ATK or less from the Deck, which cannot
// attack this turn but can the next; declined, nothing comes.
TEST(Jurrac, TheCallerSummonsALowAttackJurracThatCannotAttackAtOnce) {
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  Card low = board.Place(me, LOCATION_DECK, Jurrac(4, 1700));
  board.Place(me, LOCATION_DECK, Jurrac(4, 1701));
  board.Place(me, LOCATION_DECK, {.attack = 100});
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Attack(caller, defender).Trigger(caller).Offering({low}).Choose({low}).Resolve();
  EXPECT_TRUE(low.IsLocation(LOCATION_MZONE) && low.IsControler(me));
  EXPECT_FALSE(board.CanAttack(low));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanAttack(low));

  Board declined;
  Card other = declined.Place(me, LOCATION_MZONE, kCaller);
  Card kept = declined.Place(me, LOCATION_DECK, Jurrac(4, 1700));
  declined.Attack(other, declined.Place(opponent, LOCATION_MZONE, {.attack = 500}))
      .Decline(other)
      .Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_DECK));
}

// Only another Jurrac of its player's, destroyed by battle in Defense Position and sent to the
// Graveyard, calls the avenger out of the hand or the Graveyard.
TEST(Jurrac, TheAvengerAnswersOnlyAnotherJurracFallenInDefense) {
  struct Case {
    Plain fallen;
    Position position;
    bool banished;
    Location from;
    bool offered;
  };
  for (auto [fallen, position, banished, from, offered] :
       {Case{Jurrac(), POS_FACEUP_DEFENSE, false, LOCATION_HAND, true},
        Case{Jurrac(), POS_FACEUP_DEFENSE, false, LOCATION_GRAVE, true},
        Case{Jurrac(), POS_FACEUP_ATTACK, false, LOCATION_HAND, false},
        Case{{.type = TYPE_EFFECT, .race = RACE_DINOSAUR},
             POS_FACEUP_DEFENSE,
             false,
             LOCATION_HAND,
             false},
        Case{{.code = kAvenger}, POS_FACEUP_DEFENSE, false, LOCATION_HAND, false},
        Case{Jurrac(), POS_FACEUP_DEFENSE, true, LOCATION_HAND, false}}) {
    Board board({.turn_player = opponent});
    Card avenger = board.Place(me, from, kAvenger);
    Card defender = fallen.code == kAvenger
                        ? board.Place(me, LOCATION_MZONE, kAvenger, {.position = position})
                        : board.Place(me, LOCATION_MZONE, fallen, {.position = position});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    if (banished) board.Affect(attacker, EFFECT_BATTLE_DESTROY_REDIRECT, LOCATION_REMOVED);
    if (offered) {
      board.Attack(attacker, defender).Trigger(avenger).Resolve();
      EXPECT_TRUE(avenger.IsLocation(LOCATION_MZONE) && avenger.IsControler(me));
    } else {
      board.Attack(attacker, defender).NeverOffering(avenger).Resolve();
      EXPECT_FALSE(defender.IsOnField());
    }
  }

  // The opponent's Jurrac destroyed in Defense Position is not the player's.
  Board board;
  Card avenger = board.Place(me, LOCATION_HAND, kAvenger);
  Card theirs = board.Place(opponent, LOCATION_MZONE, Jurrac(), {.position = POS_FACEUP_DEFENSE});
  board.Attack(board.Place(me, LOCATION_MZONE, {.attack = 3000}), theirs)
      .NeverOffering(avenger)
      .Resolve();
}

// Synchro Summoned, it destroys every card on the field, itself too, and then may revive any
// Tuner, one just destroyed included.
TEST(Jurrac, TheSynchroDestroysTheFieldAndRevivesATuner) {
  Board board;
  Card synchro = board.Place(me, LOCATION_EXTRA, kSynchro);
  Card tuner = board.Place(me, LOCATION_MZONE, kAvenger);
  Group others = board.Place(me, LOCATION_MZONE, {.race = RACE_DINOSAUR, .level = 4}) +
                 board.Place(me, LOCATION_MZONE, {.race = RACE_DINOSAUR, .level = 3});
  Card mine = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_TUNER});
  Card spell = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 2);
  Card plain_tuner = board.Place(me, LOCATION_GRAVE, {.type = TYPE_TUNER});
  board.SpecialSummon(synchro)
      .Choose(others + tuner)
      .Forced(synchro)
      .Yes()
      .Offering({tuner, mine, plain_tuner})
      .Choose({mine})
      .Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  for (Card c : theirs) EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE) && mine.IsControler(me));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_ONFIELD, LOCATION_ONFIELD), 1);
}

// Summoned other than by Synchro Summon it destroys nothing; its non-Tuners must be Dinosaurs.
TEST(Jurrac, TheSynchroActsOnlyOnItsSynchroSummon) {
  Board board;
  Card synchro = board.Place(me, LOCATION_GRAVE, kSynchro);
  Card kept = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.SummonByEffect(synchro, {.ignore_revive_limit = true}).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(kept.IsLocation(LOCATION_MZONE));

  for (auto [race, summonable] : {std::pair(RACE_DINOSAUR, true), {RACE_WARRIOR, false}}) {
    Board other;
    Card card = other.Place(me, LOCATION_EXTRA, kSynchro);
    other.Place(me, LOCATION_MZONE, kAvenger);
    other.Place(me, LOCATION_MZONE, {.race = race, .level = 4});
    other.Place(me, LOCATION_MZONE, {.race = RACE_DINOSAUR, .level = 3});
    EXPECT_EQ(other.CanSpecialSummon(card), summonable) << race;
  }
}

// After destroying a monster by battle it may Tribute a Jurrac, itself too, in the End Phase to
// draw 2; without a battle win it is not offered.
TEST(Jurrac, TheDrawerDrawsInTheEndPhaseOfAWinningTurn) {
  for (bool itself : {true, false}) {
    Board board;
    Card drawer = board.Place(me, LOCATION_MZONE, kDrawer);
    Group others = board.Fill(me, LOCATION_MZONE, 2, Jurrac());
    board.Attack(drawer, board.Place(opponent, LOCATION_MZONE, {.attack = 100})).Resolve();
    int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
    Card tribute = itself ? drawer : others[0];
    // Once per turn: with Tributes left, it is not offered again in that End Phase.
    board.EndTurn().Trigger(drawer).Choose({tribute}).NoLongerOffering(drawer).Resolve();
    EXPECT_TRUE(tribute.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 2);
  }

  Board idle;
  Card resting = idle.Place(me, LOCATION_MZONE, kDrawer);
  idle.EndTurn().NeverOffering(resting).Resolve();
}

// Its Dinosaur-only lock comes first and stays though the destruction fails; a Level 6 Dinosaur
// lets Jurrac monsters of Levels adding up to 6 come, never one of its own name.
TEST(Jurrac, TheSplitterSummonsJurracWhoseLevelsMatchTheSentDinosaur) {
  Board board;
  Card splitter = board.Place(me, LOCATION_MZONE, kSplitter);
  Card four = board.Place(me, LOCATION_HAND, Jurrac(4));
  Card two = board.Place(me, LOCATION_DECK, Jurrac(2));
  board.Place(me, LOCATION_DECK, Jurrac(3));
  board.Place(me, LOCATION_DECK, kSplitter);  // Level 4, but of its own name
  Card dinosaur = board.Place(me, LOCATION_DECK, {.race = RACE_DINOSAUR, .level = 6});
  board.Activate(splitter)
      .Choose({splitter})
      .Choose({dinosaur})
      .Yes()
      .Offering({four, two})  // no second Level 3 to go with the first
      .Choose({four, two})
      .Resolve();
  EXPECT_TRUE(splitter.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(dinosaur.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(four.IsLocation(LOCATION_MZONE) && two.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(four.IsControler(me) && two.IsControler(me));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Plain{})));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Jurrac())));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_MZONE, kSplitter)));
}

// Under CARD_BLUEEYES_SPIRIT only one monster of the exact Level may come.
TEST(Jurrac, TheSplitterSummonsOneAtATimeUnderTheSpirit) {
  Board board;
  board.Affect(me, CARD_BLUEEYES_SPIRIT);
  Card splitter = board.Place(me, LOCATION_MZONE, kSplitter);
  Card other = board.Place(me, LOCATION_MZONE, Plain{});
  board.Place(me, LOCATION_DECK, Jurrac(4));
  board.Place(me, LOCATION_DECK, Jurrac(2));
  Card six = board.Place(me, LOCATION_DECK, Jurrac(6));
  Card dinosaur = board.Place(me, LOCATION_DECK, {.race = RACE_DINOSAUR, .level = 6});
  board.Activate(splitter).Choose({other}).Choose({dinosaur}).Yes().Offering({six}).Resolve();
  EXPECT_TRUE(six.IsLocation(LOCATION_MZONE));
}

TEST(Jurrac, TheSplitterLocksEvenWhenNothingIsDestroyed) {
  Board board;
  Card splitter = board.Place(me, LOCATION_MZONE, kSplitter);
  Card dinosaur = board.Place(me, LOCATION_DECK, {.race = RACE_DINOSAUR, .level = 4});
  board.Affect(splitter, EFFECT_INDESTRUCTABLE_EFFECT, 1);
  board.Activate(splitter).Resolve();
  EXPECT_TRUE(dinosaur.IsLocation(LOCATION_DECK));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Plain{})));
}

// Destroyed by battle, it returns a face-up card of either field to its owner's hand.
TEST(Jurrac, TheSplitterReturnsAFaceupCardWhenDestroyedByBattle) {
  Board board({.turn_player = opponent});
  Card splitter = board.Place(me, LOCATION_MZONE, kSplitter);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
              {.position = POS_FACEDOWN});
  board.Attack(attacker, splitter)
      .Trigger(splitter)
      .Offering({attacker, spell})
      .Choose({spell})
      .Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND) && spell.IsControler(opponent));
}

// 100 ATK for each monster the opponent controls, face-down ones too.
TEST(Jurrac, TheGrowerCountsTheOpponentsMonsters) {
  Board board;
  Card grower = board.Place(me, LOCATION_MZONE, kGrower);
  board.Place(me, LOCATION_MZONE, Plain{});
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 2);
  Card facedown =
      board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_EQ(grower.GetAttack(), 1500 + 300);
  board.Destroy(me, facedown + theirs.GetFirst()).Resolve();
  EXPECT_EQ(grower.GetAttack(), 1500 + 100);
}

// What the Caller, the Synchro and the Splitter summon, send or return is chosen at resolution and
// declared for no player: here the cards are the opponent's.
TEST(Jurrac, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  auto none = [](Category category, Location places, bool possible = false) {
    return [=] {
      (possible ? ExpectPossiblyDeclaredFrom : ExpectDeclaredFrom)(1, category, 1, PLAYER_0,
                                                                   places);
    };
  };
  {
    Board board({.turn_player = opponent});
    Card caller = board.Place(opponent, LOCATION_MZONE, kCaller);
    board.Place(opponent, LOCATION_DECK, Jurrac(4, 1700));
    Card defender = board.Place(me, LOCATION_MZONE, {.attack = 500});
    board.Attack(caller, defender)
        .Trigger(caller)
        .Inspect(none(CATEGORY_SPECIAL_SUMMON, LOCATION_DECK))
        .ChooseAny()
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card synchro = board.Place(opponent, LOCATION_EXTRA, kSynchro);
    Card tuner = board.Place(opponent, LOCATION_MZONE, kAvenger);
    Group others = board.Place(opponent, LOCATION_MZONE, {.race = RACE_DINOSAUR, .level = 4}) +
                   board.Place(opponent, LOCATION_MZONE, {.race = RACE_DINOSAUR, .level = 3});
    board.SpecialSummon(synchro)
        .Choose(others + tuner)
        .Forced(synchro)
        .Inspect(none(CATEGORY_SPECIAL_SUMMON, LOCATION_GRAVE, true))
        .No()
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card splitter = board.Place(opponent, LOCATION_MZONE, kSplitter);
    board.Place(opponent, LOCATION_HAND, Jurrac(4));
    board.Place(opponent, LOCATION_DECK, {.race = RACE_DINOSAUR, .level = 6});
    board.Activate(splitter)
        .Inspect([&] {
          none(CATEGORY_TOGRAVE, LOCATION_DECK)();
          none(CATEGORY_SPECIAL_SUMMON, LOCATION_HAND | LOCATION_DECK, true)();
        })
        .Choose({splitter})
        .ChooseAny()
        .Resolve();
  }
  {
    Board board;
    Card splitter = board.Place(opponent, LOCATION_MZONE, kSplitter);
    Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 3000});
    Card spell = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    board.Attack(attacker, splitter)
        .Trigger(splitter)
        .Inspect(none(CATEGORY_TOHAND, LOCATION_ONFIELD))
        .Choose({spell})
        .Resolve();
  }
}

// The avenger declares the summon of itself.
TEST(Jurrac, TheAvengersSummonIsDeclared) {
  Board board({.turn_player = opponent});
  Card avenger = board.Place(me, LOCATION_HAND, kAvenger);
  Card defender = board.Place(me, LOCATION_MZONE, Jurrac(), {.position = POS_FACEUP_DEFENSE});
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 3000}), defender)
      .Trigger(avenger)
      .Inspect([avenger] { ExpectDeclared(1, CATEGORY_SPECIAL_SUMMON, avenger, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(avenger.IsLocation(LOCATION_MZONE));
}

}  // namespace
