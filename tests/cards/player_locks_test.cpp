/*
 * Tests monsters that restrict what players may summon, Set, activate, draw or attack with, and a
 * few that destroy or redirect cards. A test puts such a card on a fresh Board, usually asks a
 * Can... query, then runs a real action through Resolve and looks at where the cards ended up.
 * SetCard and QuickCard keep activating a Set card apart from using an effect of a face-up one, a
 * difference several locks turn on, while TrySummon makes a real summoning attempt. Steps within a
 * test build on each other, since summons, battles and used activations carry over to the checks
 * that follow.
 */
#include "board.h"

namespace {

constexpr Lying kSet = {.position = POS_FACEDOWN};
// A Set monster lies in Defense Position, so it needs a position of its own apart from kSet, which
// SetCard uses in the Spell & Trap Zone.
constexpr Lying kSetMonster = {.position = POS_FACEDOWN_DEFENSE};

// A Set Spell or Trap whose activation does nothing.
Card SetCard(Board& board, Player player, CardType type) {
  Card card = board.Place(player, LOCATION_SZONE, {.type = type}, kSet);
  Activation(card).Register();
  return card;
}

// A face-up card with a quick effect that does nothing and can be used any number of times.
Card QuickCard(Board& board, Player player, CardType type) {
  // The zone follows the type: TYPE_TRAP | TYPE_CONTINUOUS goes to the Spell & Trap Zone, plain
  // TYPE_EFFECT to the Monster Zone. The effect is then registered for that same zone.
  Location place = type & (TYPE_SPELL | TYPE_TRAP) ? LOCATION_SZONE : LOCATION_MZONE;
  Card card = board.Place(player, place, {.type = type});
  Quick(card, place).Register();
  return card;
}

// Has an effect of the card's controller try to Special Summon it.
bool TrySummon(Board& board, Card card) {
  board.Do(card.GetControler(), [=](const Call& call) { Duel::SpecialSummon(card, call.tp); })
      .Resolve();
  // The answer is read from where the card ended up, so the card must start outside the Monster
  // Zone. A success really moves it, which uses up whatever allowance the summon needed.
  return card.IsLocation(LOCATION_MZONE);
}

TEST(PlayerLocks, SummonsAreRefusedByAttribute) {
  struct Case {
    Passcode code;
    Attribute attribute;
    bool normal, special;
  };
  // The first two cards leave Normal Summons alone and refuse Special Summons of monsters with
  // another attribute. A second attribute is enough to be refused: WATER passes with 10963799, but
  // WATER | FIRE does not. 2980764 works the other way round, refusing DARK for both kinds of
  // summon.
  for (const Case& test : {
           Case{10963799, ATTRIBUTE_WATER, true, true},
           Case{10963799, ATTRIBUTE_EARTH, true, false},
           Case{10963799, ATTRIBUTE_WATER | ATTRIBUTE_FIRE, true, false},
           Case{19740112, ATTRIBUTE_EARTH, true, true},
           Case{19740112, ATTRIBUTE_EARTH | ATTRIBUTE_WATER, true, false},
           Case{2980764, ATTRIBUTE_DARK, false, false},
           Case{2980764, ATTRIBUTE_LIGHT, true, true},
       }) {
    // The monster is always mine, so changing the controller shows that the lock binds both
    // players.
    for (Player controller : BOTH_PLAYERS) {
      SCOPED_TRACE(test.code);
      Board board;
      board.Place(controller, LOCATION_MZONE, test.code);
      Card monster = board.Place(me, LOCATION_HAND, {.attribute = test.attribute});
      // The query has to come first, because a successful TrySummon takes the monster out of the
      // hand.
      EXPECT_EQ(board.CanSummon(monster), test.normal);
      EXPECT_EQ(TrySummon(board, monster), test.special);
    }
  }
}

TEST(PlayerLocks, DarkMonstersNeitherAttackNorWinABattle) {
  for (Attribute attribute : {ATTRIBUTE_DARK, ATTRIBUTE_FIRE}) {
    bool dark = attribute == ATTRIBUTE_DARK;
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, 2980764);
    Card mine = board.Place(me, LOCATION_MZONE, {.attribute = attribute});
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attribute = attribute, .attack = 3000});
    EXPECT_EQ(board.CanAttack(mine), !dark);
    board.Attack(card, theirs).Resolve();
    EXPECT_EQ(card.IsOnField(), dark);
    EXPECT_EQ(Duel::GetLP(me) == 8000, dark);
  }
}

TEST(PlayerLocks, OnlyLosersOfBattlesGoToTheDeckImmuneOrNot) {
  Board board;
  board.Place(me, LOCATION_MZONE, 11448373);
  Card mine = board.Place(me, LOCATION_MZONE);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card destroyed = board.Place(opponent, LOCATION_MZONE);
  // Immunity to effects must not keep this monster out of the Deck when it loses a battle.
  board.Affect(theirs, EFFECT_IMMUNE_EFFECT, true);
  board.Destroy(me, destroyed).Resolve();
  // Both monsters have the same default stats, so they destroy each other and one battle checks a
  // loser on either side. The monster destroyed by an effect just before still goes to the
  // Graveyard.
  board.Attack(mine, theirs).Resolve();
  EXPECT_TRUE(destroyed.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(mine.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_DECK));
}

TEST(PlayerLocks, ASetCardOfItsControllerLiftsBothLocks) {
  Board board;
  board.Place(opponent, LOCATION_MZONE, 13974207);
  Card held = board.Place(me, LOCATION_HAND, {.type = TYPE_TRAP});
  // My own Set card does not lift the locks, because what counts is whether the controller of
  // 13974207, here the opponent, has one.
  Card set = SetCard(board, me, TYPE_TRAP);
  EXPECT_FALSE(board.CanSet(held));
  EXPECT_FALSE(board.CanActivate(set));
  // This Trap is already face-up, so using its effect is not activating a Set card and stays
  // allowed.
  EXPECT_TRUE(board.CanActivate(QuickCard(board, me, TYPE_TRAP | TYPE_CONTINUOUS)));
  SetCard(board, opponent, TYPE_TRAP);
  EXPECT_TRUE(board.CanSet(held));
  EXPECT_TRUE(board.CanActivate(set));
  // Even with its locks lifted, the card itself cannot be Special Summoned by an effect.
  EXPECT_FALSE(TrySummon(board, board.Place(me, LOCATION_HAND, 13974207)));
}

TEST(PlayerLocks, TheEffectLimiterComesOnlyToAnEmptyField) {
  for (int monsters : {0, 1}) {
    Board board;
    Card card = board.Place(me, LOCATION_HAND, 15397015);
    // The opponent's monster is there in both runs and must not matter: the field that has to be
    // empty is the summoning player's own.
    board.Place(opponent, LOCATION_MZONE);
    board.Fill(me, LOCATION_MZONE, monsters);
    EXPECT_EQ(board.CanSummon(card), monsters == 0);
    EXPECT_EQ(TrySummon(board, card), monsters == 0);
  }
}

TEST(PlayerLocks, EachPlayerHasOneMonsterEffectATurnForEachCombinationOfTypes) {
  struct Case {
    std::vector<CardType> types;
    int allowed;
  };
  // Tuner adds no combination, so Synchro and Synchro Tuner give 1. Pendulum does not merge or
  // split off: Fusion and Fusion Pendulum give 2, as do Synchro Pendulum and Xyz Pendulum. With no
  // such monster face-up the allowance is 0.
  for (const Case& test : {
           Case{{}, 0},
           Case{{TYPE_SYNCHRO, TYPE_SYNCHRO | TYPE_TUNER}, 1},
           Case{{TYPE_FUSION, TYPE_FUSION | TYPE_PENDULUM}, 2},
           Case{{TYPE_SYNCHRO | TYPE_PENDULUM, TYPE_XYZ | TYPE_PENDULUM}, 2},
       }) {
    Board board;
    board.Place(me, LOCATION_MZONE, 15397015);
    // This Ritual Monster is face-down and must not count, or the first case would allow 1 effect
    // instead of 0.
    board.Place(me, LOCATION_MZONE, {.type = TYPE_RITUAL}, kSetMonster);
    for (CardType type : test.types) board.Place(opponent, LOCATION_MZONE, {.type = type});
    Card monsters[] = {QuickCard(board, me, TYPE_EFFECT), QuickCard(board, opponent, TYPE_EFFECT)};
    // A Trap activation comes first to show that it uses up nothing of the monster effect
    // allowance.
    board.Activate(SetCard(board, me, TYPE_TRAP)).Resolve();
    for (Card monster : monsters) {
      // Both players spend the full allowance in turn, which works only if their counts are
      // separate.
      for (int i = 0; i < test.allowed; ++i) board.Activate(monster).Resolve();
      EXPECT_FALSE(board.CanActivate(monster));
    }
    board.EndTurn().Resolve();
    // The counts start afresh with the new turn, but the limit stays, so an allowance of 0 still
    // permits nothing.
    for (Card monster : monsters) EXPECT_EQ(board.CanActivate(monster), test.allowed > 0);
  }
}

TEST(PlayerLocks, OnlyANegatedMonsterEffectGivesItsOneCountBack) {
  for (Player controller : BOTH_PLAYERS) {
    Board board;
    board.Place(controller, LOCATION_MZONE, 15397015);
    // Synchro and Xyz make two combinations, so each player may use two monster effects a turn.
    board.Place(me, LOCATION_MZONE, {.type = TYPE_SYNCHRO});
    board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ});
    Card monster = QuickCard(board, me, TYPE_EFFECT);
    Card negator = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
    // EVENT_CHAINING lets this effect answer an activation, and call.ev names the chain link to
    // negate. It has to be usable twice, once on the monster and once on the Trap.
    Quick(negator, LOCATION_SZONE, EVENT_CHAINING)
        .SetOperation([](const Call& call) { Duel::NegateActivation(call.ev); })
        .Register();
    board.Activate(monster).Resolve();
    // The count goes from 1 to 2 and back to 1 when the activation is negated, so the next
    // activation still fits and brings it to 2 for good.
    board.Activate(monster).Respond(negator).Resolve();
    board.Activate(monster).Resolve();
    EXPECT_FALSE(board.CanActivate(monster));
    // Negating a Trap must return nothing. If it did, the count would fall from 2 to 1 and the
    // monster could activate again.
    board.Activate(SetCard(board, me, TYPE_TRAP)).Respond(negator).Resolve();
    EXPECT_FALSE(board.CanActivate(monster));
  }
}

TEST(PlayerLocks, TheOpponentsTrapCardsAreLockedInTheBattlePhase) {
  Board board;
  board.Place(me, LOCATION_MZONE, 15960641);
  Card trap = SetCard(board, opponent, TYPE_TRAP);
  // The same Trap is checked before and after the phase changes, so the phase is what locks it.
  EXPECT_TRUE(board.CanActivate(trap));
  board.ToBattlePhase().Resolve();
  EXPECT_FALSE(board.CanActivate(trap));
  EXPECT_TRUE(board.CanActivate(SetCard(board, me, TYPE_TRAP)));
  // It is my turn, so the opponent's Spell must be a Quick-Play for its activation to be legal at
  // all. The same holds in the next test.
  EXPECT_TRUE(board.CanActivate(SetCard(board, opponent, TYPE_SPELL | TYPE_QUICKPLAY)));
  EXPECT_TRUE(board.CanActivate(QuickCard(board, opponent, TYPE_TRAP | TYPE_CONTINUOUS)));
}

TEST(PlayerLocks, AnEmptyHandLocksTheOpponentsSpellCards) {
  Board board;
  board.Place(opponent, LOCATION_MZONE, 22512237);
  Card spell = SetCard(board, me, TYPE_SPELL);
  EXPECT_FALSE(board.CanActivate(spell));
  EXPECT_TRUE(board.CanActivate(SetCard(board, me, TYPE_TRAP)));
  EXPECT_TRUE(board.CanActivate(QuickCard(board, me, TYPE_SPELL | TYPE_CONTINUOUS)));
  EXPECT_TRUE(board.CanActivate(SetCard(board, opponent, TYPE_SPELL | TYPE_QUICKPLAY)));
  // One card in the controller's hand is enough to lift the lock.
  board.Place(opponent, LOCATION_HAND);
  EXPECT_TRUE(board.CanActivate(spell));
}

TEST(PlayerLocks, NothingGoesFromADeckToTheGraveyard) {
  Board board;
  board.Place(me, LOCATION_MZONE, 1596508);
  for (Player player : BOTH_PLAYERS) {
    Card card = board.Place(player, LOCATION_DECK);
    board
        .Do(player,
            [=](const Call& call) {
              // The query must report that the cost cannot be paid, and then both ways of sending
              // cards are tried for real: from the top of the Deck and by naming the card.
              EXPECT_FALSE(Duel::IsPlayerCanDiscardDeck(call.tp, 1));
              Duel::DiscardDeck(call.tp, 1, REASON_EFFECT);
              Duel::SendtoGrave(card, REASON_EFFECT);
            })
        .Resolve();
    EXPECT_TRUE(card.IsLocation(LOCATION_DECK));
  }
}

TEST(PlayerLocks, TheOpponentDrawsOnlyInTheDrawPhase) {
  Board board;
  board.Place(me, LOCATION_MZONE, 24221739);
  board
      .Do(me,
          [](const Call&) {
            EXPECT_EQ(Duel::Draw(me, 1, REASON_EFFECT), 1);
            EXPECT_EQ(Duel::Draw(opponent, 1, REASON_EFFECT), 0);
          })
      .Resolve();
  // In its Draw Phase it draws as usual, by an effect too.
  Card quick = board.PlaceQuick(opponent, TYPE_TRAP, action::Draw(1));
  // The response waits for the opponent's Draw Phase. The hand was still empty after the refused
  // draw, so the final 2 is the normal draw plus the one by effect.
  board.EndTurn()
      .By(opponent)
      .RespondWhen([] { return Duel::IsPhase(PHASE_DRAW); }, quick)
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), 2);
}

TEST(PlayerLocks, TheEnvironmentAndTheOpenHandsEndWithTheirMonsters) {
  Board board;
  Group cards = Group::FromCards(
      {board.Place(me, LOCATION_MZONE, 17214465), board.Place(me, LOCATION_MZONE, 20228463)});
  Group hands =
      Group::FromCards({board.Place(me, LOCATION_HAND), board.Place(opponent, LOCATION_HAND)});
  EXPECT_TRUE(Duel::IsEnvironment(CARD_UMI));
  EXPECT_EQ(hands.FilterCount(&Card::IsPublic), 2);
  // Both monsters leave together, and the two continuous effects must end with them, leaving no
  // field name or revealed hand behind.
  board.Destroy(opponent, cards).Resolve();
  EXPECT_FALSE(Duel::IsEnvironment(CARD_UMI));
  EXPECT_EQ(hands.FilterCount(&Card::IsPublic), 0);
}

TEST(PlayerLocks, TheDefenderChoosesTheAttackTarget) {
  Board board;
  Card attacker = board.Place(me, LOCATION_MZONE);
  Card card = board.Place(opponent, LOCATION_MZONE, 19153634);
  // A second possible target gives the defender something to choose between.
  board.Place(opponent, LOCATION_MZONE);
  // The effect applies to the attacking player, not to the one who controls the card.
  EXPECT_TRUE(Duel::IsPlayerAffectedByEffect(me, EFFECT_PATRICIAN_OF_DARKNESS));
  EXPECT_FALSE(Duel::IsPlayerAffectedByEffect(opponent, EFFECT_PATRICIAN_OF_DARKNESS));
  board.Attack(attacker, card).Resolve();
  EXPECT_TRUE(attacker.IsLocation(LOCATION_GRAVE));
}

TEST(PlayerLocks, NewcomersThatShareANameAreDestroyed) {
  Board board;
  // The aliases serve as names: the twins share 1, while the known and the hidden monster share 2.
  Group twins = board.Fill(opponent, LOCATION_MZONE, 2, {.alias = 1});
  Card known = board.Place(opponent, LOCATION_MZONE, {.alias = 2});
  Card hidden = board.Place(me, LOCATION_MZONE, {.alias = 2}, kSetMonster);
  Card card = board.Place(me, LOCATION_HAND, 19406822);
  // The twins are face-up with the same name and go at once. The hidden monster is face-down, so
  // its name does not clash yet.
  board.Summon(card).Resolve();
  EXPECT_FALSE(twins.IsExists(&Card::IsOnField));
  EXPECT_TRUE(hidden.IsOnField());
  // Turned face-up, it becomes the newcomer and is destroyed, while the namesake that was there
  // first stays.
  board.Reposition(hidden).Resolve();
  EXPECT_TRUE(hidden.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(known.IsOnField());

  // Back on the field, it knows none of them.
  board.Destroy(opponent, card).Resolve();
  board.SummonByEffect(hidden).Resolve();
  board.SummonByEffect(card).Resolve();
  EXPECT_FALSE(known.IsOnField() || hidden.IsOnField());
}

// A known monster that has left is no longer a face-up monster, and one that came back is new.
TEST(PlayerLocks, AKnownMonsterThatMovedIsNoLongerKnown) {
  Board board;
  board.Place(me, LOCATION_MZONE, 19406822);
  Card tribute = board.Place(me, LOCATION_MZONE, {.alias = 1});
  // Level 5 calls for one Tribute, which is the namesake itself. It has left by the time the heir
  // arrives, so no clash remains.
  Card heir = board.Place(me, LOCATION_HAND, {.alias = 1, .level = 5});
  Card returning = board.Place(me, LOCATION_MZONE, {.alias = 2});
  Card hidden = board.Place(me, LOCATION_MZONE, {.alias = 2}, kSetMonster);
  board.Settle().Resolve();
  board.Summon(heir).Choose(tribute).Resolve();
  EXPECT_TRUE(tribute.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(heir.IsOnField()) << "the one that takes its namesake's place stays";
  board
      .Do(me,
          [&](const Call&) {
            // Leaving and returning within one effect makes this monster new again. Since the
            // hidden one turns face-up in the same effect, neither was there first and both are
            // destroyed.
            Duel::Remove(returning, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
            Duel::ReturnToField(returning);
            Duel::ChangePosition(hidden, POS_FACEUP_ATTACK);
          })
      .Resolve();
  EXPECT_TRUE(returning.IsLocation(LOCATION_GRAVE) && hidden.IsLocation(LOCATION_GRAVE))
      << "the two came face-up together";
}

TEST(PlayerLocks, ANamesakeFlippedByAnAttackGoesAfterDamageCalculation) {
  Board board;
  board.Place(me, LOCATION_MZONE, 19406822);
  Card attacker = board.Place(me, LOCATION_MZONE, {.alias = 1});
  Card defender = board.Place(opponent, LOCATION_MZONE, {.alias = 1, .defense = 1500}, kSetMonster);
  board.Settle().Resolve();
  board.Attack(attacker, defender).Resolve();
  // The attacker's 1000 ATK falls 500 short of 1500 DEF, so 8000 LP become 7500. The damage shows
  // that the calculation took place before the flipped defender was destroyed, although it had won
  // the battle.
  EXPECT_EQ(Duel::GetLP(me), 7500);
  EXPECT_TRUE(defender.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(attacker.IsOnField());
}

TEST(PlayerLocks, TheSummonLimiterMustBeTheFirstSpecialSummonOfYourMainPhase1) {
  // Declaring the variable as std::string makes the comparisons below compare text; the bare
  // literals would compare as pointers.
  for (std::string before : {"nothing", "a summon", "a battle phase", "the next turn"}) {
    Board board;
    Card card = board.Place(me, LOCATION_HAND, 29951323);
    board.Place(me, LOCATION_MZONE);
    EXPECT_FALSE(board.CanSummon(card) || board.CanSet(card));
    if (before == "a summon") board.SummonByEffect(board.Place(me, LOCATION_HAND)).Resolve();
    if (before == "a battle phase") board.ToBattlePhase().Resolve();
    if (before == "the next turn") board.EndTurn().Resolve();
    EXPECT_EQ(TrySummon(board, card), before == "nothing") << before;
  }
}

TEST(PlayerLocks, EachBattleEarnsTheTurnPlayerOneSpecialSummon) {
  for (Player controller : BOTH_PLAYERS) {
    Board board;
    board.Place(controller, LOCATION_MZONE, 29951323);
    Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 2000});
    Card target = board.Place(opponent, LOCATION_MZONE);
    Group held = board.Fill(me, LOCATION_HAND, 2);
    EXPECT_FALSE(TrySummon(board, held[0]));
    // The opponent is not the turn player, so no limit applies to that side, whoever controls the
    // card.
    EXPECT_TRUE(Duel::IsPlayerCanSpecialSummonCount(opponent, 2));
    EXPECT_TRUE(TrySummon(board, board.Place(opponent, LOCATION_HAND)));
    // One battle raises my allowance from 0 to exactly 1: the first held monster now gets through
    // and the second is refused.
    board.Attack(attacker, target).Resolve();
    EXPECT_TRUE(Duel::IsPlayerCanSpecialSummonCount(me, 1));
    EXPECT_FALSE(Duel::IsPlayerCanSpecialSummonCount(me, 2));
    EXPECT_TRUE(TrySummon(board, held[0]));
    EXPECT_FALSE(TrySummon(board, held[1]));
  }
}

TEST(PlayerLocks, TheSummonLimiterSurvivesTwoBattlesButNoEffect) {
  Board board;
  Card card = board.Place(opponent, LOCATION_MZONE, 29951323);
  // The check at the top of the loop runs before each attack, so the card must outlast two battles
  // and fall in the third. Three attackers are needed because a monster normally attacks once a
  // turn.
  for (Card attacker : board.Fill(me, LOCATION_MZONE, 3, {.attack = 2000})) {
    EXPECT_TRUE(card.IsOnField());
    board.Attack(attacker, card).Resolve();
  }
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
  // A fresh copy has both of its battle protections left, yet a single destruction by effect
  // removes it.
  Card second = board.Place(opponent, LOCATION_MZONE, 29951323);
  board.Destroy(me, second).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
}

}  // namespace
