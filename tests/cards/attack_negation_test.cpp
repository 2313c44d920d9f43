#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Lying kDefending = {.position = POS_FACEUP_DEFENSE};
constexpr Lying kHidden = {.position = POS_FACEDOWN_DEFENSE};

// The opponent's turn, with a monster of theirs and my Set Trap.
struct Ambush {
  Board board{{.turn_player = opponent}};
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1801});
  Card trap;

  explicit Ambush(Passcode code) : trap(board.Place(me, LOCATION_SZONE, code)) {}
  void Refused(Card target = {}) { board.Attack(attacker, target).NeverOffering(trap).Resolve(); }
};

TEST(AttackNegation, NoneAnswersItsOwnPlayersAttack) {
  for (Passcode code : {14315573, 25642998, 24673894, 24545464, 29590905, 212652, 22047978,
                        22479888, 26533075, 1224927, 20522190, 21481146, 2779999}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, code);
    Plain bait = {.code = 84327329, .type = TYPE_SYNCHRO, .race = RACE_PLANT};
    Group theirs = board.Fill(opponent, LOCATION_MZONE, 3, bait);
    for (Player player : {me, opponent}) board.Place(player, LOCATION_MZONE, Plain{}, kDefending);
    board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
    board.Attack(board.Place(me, LOCATION_MZONE, bait), theirs[0]).NeverOffering(trap).Resolve();
  }
}

TEST(AttackNegation, AnAttackerThatCannotBeTargetedStopsOnlyTheTargetingCards) {
  for (Passcode code : {14315573, 25642998, 24673894, 26533075, 212652, 22047978}) {
    Ambush a(code);
    a.board.Affect(a.attacker, EFFECT_CANNOT_BE_EFFECT_TARGET);
    bool targets = code != 212652 && code != 22047978;
    targets ? a.Refused() : a.board.Attack(a.attacker).Respond(a.trap).Resolve();
    EXPECT_EQ(a.attacker.IsOnField(), targets) << code;
    EXPECT_EQ(Duel::GetLP(opponent), code == 212652 ? 7700 : 8000);
  }
}

// The attacker banished and put back by its own trigger's cost, before the Trap: it stands on the
// field again, but as a new card it is no attacker, and the cards that target the attacker are not
// offered: none negates, and none turns it to Defense Position.
TEST(AttackNegation, AnAttackerThatCameBackANewCardIsNoTarget) {
  for (Passcode code : {14315573, 25642998, 24673894, 26533075}) {
    Ambush a(code);
    a.board.MovesItselfOn(a.attacker, EVENT_ATTACK_ANNOUNCE, BanishAndReturnItself, true);
    a.Refused();
    EXPECT_TRUE(a.attacker.IsLocation(LOCATION_MZONE) && a.attacker.IsAttackPos()) << code;
  }
}

// The same for the decoy's Trap, which destroys the attacker with the monster it attacked: neither
// the attacker nor the decoy that came back a new card before the Trap is the battle's any more.
TEST(AttackNegation, TheDecoyTrapIsNotOfferedOnceEitherCameBackANewCard) {
  for (bool decoy_moves : {false, true}) {
    SCOPED_TRACE(decoy_moves);
    Ambush a(22479888);
    Card decoy = a.board.Place(me, LOCATION_MZONE, 84327329, kDefending);
    a.board.MovesItselfOn(decoy_moves ? decoy : a.attacker,
                          decoy_moves ? EVENT_BE_BATTLE_TARGET : EVENT_ATTACK_ANNOUNCE,
                          BanishAndReturnItself, true);
    // The attack that lost its target is replayed, and the opponent calls it off.
    Play play = a.board.Attack(a.attacker, decoy).NeverOffering(a.trap);
    (decoy_moves ? play.By(opponent).No() : play).Resolve();
    EXPECT_TRUE(decoy.IsOnField() && a.attacker.IsOnField());
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
  }
}

TEST(AttackNegation, NothingFollowsOnceTheAttackerHasLeft) {
  for (Passcode code : {14315573, 25642998, 24673894, 212652, 22047978, 22479888}) {
    Ambush a(code);
    Card mine = a.board.Place(me, LOCATION_MZONE, {.code = 84327329, .race = RACE_FISH});
    a.board.Attack(a.attacker, mine)
        .Respond(a.trap)
        .Meanwhile([&] { Duel::SendtoGrave(a.attacker, REASON_EFFECT); })
        .Resolve();
    EXPECT_TRUE(!a.attacker.IsReason(REASON_DESTROY) && mine.IsOnField()) << code;
    EXPECT_EQ(Duel::GetLP(opponent), 8000) << code;
    EXPECT_TRUE(Duel::IsBattlePhase()) << code;
  }
}

// The attacker's own trigger banishes it, or returns it to the hand, as its cost before the Trap is
// activated: the Trap that asks nothing of the attacker is still activated, and then ties nothing
// that has left the battle, destroys nothing and burns nothing.
TEST(AttackNegation, TheTieToAnAttackerGoneBeforehandHoldsNothing) {
  for (Location gone : {LOCATION_REMOVED, LOCATION_HAND}) {
    Ambush a(212652);
    if (gone == LOCATION_REMOVED) {
      a.board.BanishesItselfOn(a.attacker, EVENT_ATTACK_ANNOUNCE);
    } else {
      a.board.MovesItselfOn(a.attacker, EVENT_ATTACK_ANNOUNCE, Cost::SelfToHand);
    }
    a.board.Attack(a.attacker).Trigger(a.attacker).Respond(a.trap).Resolve();
    EXPECT_TRUE(a.attacker.IsLocation(gone) && !a.attacker.IsReason(REASON_DESTROY)) << +gone;
    EXPECT_EQ(Duel::GetLP(opponent), 8000) << +gone;
  }
}

// The attacker's own trigger banishes it and puts it back as its cost before the Trap is
// activated: a new card, it is no attacker, and the Trap that asks only for a card on the field
// ties, destroys and burns nothing, and leaves the Battle Phase alone.
TEST(AttackNegation, AnAttackerThatCameBackBeforehandIsNoAttackerToTie) {
  for (Passcode code : {212652, 22047978}) {
    Ambush a(code);
    a.board.MovesItselfOn(a.attacker, EVENT_ATTACK_ANNOUNCE, BanishAndReturnItself, true);
    a.board.Attack(a.attacker)
        .Respond(a.trap)
        .Inspect([&] {
          EXPECT_FALSE(
              Duel::GetChainInfo(Duel::GetCurrentChain()).target_cards.IsContains(a.attacker));
        })
        .Resolve();
    EXPECT_TRUE(a.attacker.IsLocation(LOCATION_MZONE)) << code;
    EXPECT_EQ(Duel::GetLP(opponent), 8000) << code;
    EXPECT_TRUE(Duel::IsBattlePhase()) << code;
  }
}

// While its link waits, the attacker is turned face-down and back, or taken by me: still tied to
// the link, it is destroyed and the opponent takes 300. Banished and put back, a new card, it
// stays and nothing follows.
TEST(AttackNegation, TheTiedAttackerIsDestroyedWhileItIsStillTheLinksCard) {
  for (Disturbance way :
       {Disturbance::kTurnedAndBack, Disturbance::kTaken, Disturbance::kPutBack}) {
    SCOPED_TRACE(static_cast<int>(way));
    Ambush a(212652);
    a.board.Attack(a.attacker)
        .Respond(a.trap)
        .Meanwhile([&] { Undergo(a.attacker, way); })
        .Resolve();
    EXPECT_EQ(a.attacker.IsOnField(), way == Disturbance::kPutBack);
    EXPECT_EQ(Duel::GetLP(opponent), way == Disturbance::kPutBack ? 8000 : 7700);
  }
}

TEST(AttackNegation, TheBattlePhaseEndsOnlyWithTheAttack) {
  for (bool immune : {false, true}) {
    Ambush a(14315573);
    if (immune) a.board.Affect(a.attacker, EFFECT_IMMUNE_EFFECT, true);
    a.board.Attack(a.attacker).Respond(a.trap).Resolve();
    EXPECT_EQ(Duel::GetLP(me), immune ? 6199 : 8000);
    EXPECT_EQ(Duel::IsBattlePhase(), immune);
  }
}

TEST(AttackNegation, DamageForEachFaceupSeaMonster) {
  for (int sea : {0, 2}) {
    Ambush a(25642998);
    Card hidden = a.board.Place(me, LOCATION_MZONE, {.race = RACE_FISH}, kHidden);
    a.board.Fill(me, LOCATION_MZONE, sea, {.race = RACE_AQUA});
    a.board.Attack(a.attacker, hidden)
        .Respond(a.trap)
        .Inspect(
            [&] { EXPECT_EQ(Duel::GetOperationInfo(1, CATEGORY_DAMAGE).has_value(), sea > 0); })
        .Resolve();
    EXPECT_TRUE(hidden.IsOnField());
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - 800 * sea);
  }
}

TEST(AttackNegation, TheLockedAttackersPlayerChoosesWhoProfits) {
  for (int option : {0, 1}) {
    Ambush a(24673894);
    a.board.Attack(a.attacker).Respond(a.trap).By(opponent).Option(option).Resolve();
    EXPECT_EQ(a.attacker.GetPosition(), POS_FACEUP_DEFENSE);
    EXPECT_EQ(Duel::GetLP(opponent), option == 0 ? 8901 : 8000);
    EXPECT_EQ(Duel::GetLP(me), option == 0 ? 8000 : 7099);
    a.board.EndTurn().Resolve();
    a.board.EndTurn().Resolve();
    EXPECT_FALSE(a.board.CanReposition(a.attacker));
  }
}

TEST(AttackNegation, NoLockAndNoChoiceWithoutThePositionChange) {
  Ambush a(24673894);
  a.board.Attack(a.attacker)
      .Respond(a.trap)
      .Meanwhile([&] { a.board.Affect(a.attacker, EFFECT_CANNOT_CHANGE_POS_E); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_FALSE(a.attacker.IsHasEffect(EFFECT_CANNOT_CHANGE_POSITION));
}

TEST(AttackNegation, AnAttackOnASynchroCostsAnyMonsterIfItIsNegated) {
  for (bool immune : {false, true}) {
    Ambush a(24545464);
    Card bystander = a.board.Place(opponent, LOCATION_MZONE);
    Card synchro = a.board.Place(me, LOCATION_MZONE, {.type = TYPE_SYNCHRO});
    a.board.Attack(bystander, a.board.Place(me, LOCATION_MZONE, {.attack = 0}))
        .NeverOffering(a.trap)
        .Resolve();
    if (immune) a.board.Affect(a.attacker, EFFECT_IMMUNE_EFFECT, true);
    a.board.Attack(a.attacker, synchro).Respond(a.trap).Choose(bystander).Resolve();
    EXPECT_EQ(bystander.IsOnField(), immune);
    EXPECT_EQ(synchro.IsOnField(), !immune);
  }
}

TEST(AttackNegation, TheWeakestMonstersBattleInstead) {
  Ambush a(29590905);
  Group weak = a.board.Fill(opponent, LOCATION_MZONE, 2, {.attack = 500});
  Card victim = a.board.Place(me, LOCATION_MZONE, {.defense = 0});
  Card wall = a.board.Place(me, LOCATION_MZONE, {.defense = 400}, kDefending);
  Card thicker = a.board.Place(me, LOCATION_MZONE, {.defense = 900}, kDefending);
  a.board.Attack(a.attacker, victim)
      .Respond(a.trap)
      .Offering({weak[0], weak[1]})
      .By(me)
      .Choose(weak[1])
      .Resolve();
  EXPECT_TRUE(wall.IsReason(REASON_BATTLE) && wall.IsReasonCard(weak[1]));
  EXPECT_TRUE(victim.IsOnField() && thicker.IsOnField());
  EXPECT_FALSE(Duel::IsBattlePhase());
}

TEST(AttackNegation, WithNoDefenderLeftTheAttackGoesOn) {
  Ambush a(29590905);
  Card wall = a.board.Place(me, LOCATION_MZONE, Plain{}, kDefending);
  a.board.Attack(a.attacker, wall)
      .Respond(a.trap)
      .Meanwhile([&] { Duel::ChangePosition(wall, POS_FACEUP_ATTACK); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000 - 801);
}

TEST(AttackNegation, ARevealedMonsterSavesTheAttacker) {
  enum { kReveals, kDeclines, kOnlyPublic, kCannotNegate, kEmptyHand };
  for (int way : {kReveals, kDeclines, kOnlyPublic, kCannotNegate, kEmptyHand}) {
    SCOPED_TRACE(way);
    Ambush a(22047978);
    Card held = way == kEmptyHand ? Card() : a.board.Place(opponent, LOCATION_HAND);
    if (way == kOnlyPublic) a.board.Affect(held, EFFECT_PUBLIC);
    if (way == kCannotNegate) a.board.Affect(me, EFFECT_CANNOT_DISEFFECT, true);
    Play play = a.board.Attack(a.attacker);
    // Only an empty hand lets the destruction be declared.
    Play& sprung = play.Respond(a.trap).Inspect([way] {
      EXPECT_EQ(static_cast<bool>(Duel::GetOperationInfo(1, CATEGORY_DESTROY)), way == kEmptyHand);
    });
    (way <= kDeclines ? sprung.By(opponent).Option(aux::SystemString(1213 + way)) : sprung)
        .Resolve();
    EXPECT_EQ(held && a.board.WasShown(held), way == kReveals);
    EXPECT_EQ(a.attacker.IsOnField(), way == kReveals);
    EXPECT_EQ(Duel::IsBattlePhase(), way == kReveals);
  }
}

TEST(AttackNegation, TheDecoyIsShownAndTheDamageNeedsNoDestruction) {
  for (bool sturdy : {false, true}) {
    Ambush a(22479888);
    Card decoy = a.board.Place(me, LOCATION_MZONE, 84327329, kHidden);
    for (Card c : {decoy, a.attacker}) {
      if (sturdy) a.board.Affect(c, EFFECT_INDESTRUCTABLE_EFFECT, true);
    }
    a.board.Attack(a.attacker, decoy)
        .Respond(a.trap)
        .Inspect([&] { EXPECT_TRUE(a.board.WasShown(decoy)); })
        .Resolve();
    EXPECT_EQ(a.attacker.IsOnField(), sturdy);
    EXPECT_EQ(decoy.IsReason(REASON_EFFECT), !sturdy);
    EXPECT_EQ(Duel::GetLP(opponent), 7200);
  }
}

TEST(AttackNegation, TheAttackerIsTurnedToDefense) {
  Ambush a(26533075);
  a.board.Attack(a.attacker).Respond(a.trap).Resolve();
  EXPECT_EQ(a.attacker.GetPosition(), POS_FACEUP_DEFENSE);
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(AttackNegation, OnlyTheOpponentsSpellOrTrapSetsOffTheDestroyedCard) {
  struct Case {
    Player by;
    CardType type;
    bool destroys, triggers;
  };
  for (const Case& c : {Case{opponent, TYPE_TRAP, true, true},
                        {opponent, TYPE_SPELL, false, false},
                        {opponent, TYPE_MONSTER, true, false},
                        {me, TYPE_SPELL, true, false}}) {
    Ambush a(26533075);
    auto remove = [&](const Call&) {
      c.destroys ? Duel::Destroy(a.trap, REASON_EFFECT) : Duel::SendtoGrave(a.trap, REASON_EFFECT);
    };
    a.board.Do(c.by, remove, c.type).Resolve();
    EXPECT_EQ(a.attacker.IsOnField(), !c.triggers);
  }
}

// Its destruction is forced, but its probe asks for a monster to target: with none on the field it
// does not start.
TEST(AttackNegation, TheDestroyedCardDoesNotStartWithoutAMonster) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 26533075);
  auto destroy = [trap](const Call&) { Duel::Destroy(trap, REASON_EFFECT); };
  board.Do(opponent, destroy, TYPE_TRAP).NeverOffering(trap).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
}

TEST(AttackNegation, EachMassRemovalTakesItsOwnGroup) {
  struct Case {
    Passcode code;
    Location attackers, defender, spells;
  };
  for (const Case& c : {Case{1224927, LOCATION_MZONE, LOCATION_MZONE, LOCATION_GRAVE},
                        {20522190, LOCATION_MZONE, LOCATION_REMOVED, LOCATION_SZONE},
                        {21481146, LOCATION_GRAVE, LOCATION_MZONE, LOCATION_SZONE},
                        {2779999, LOCATION_GRAVE, LOCATION_MZONE, LOCATION_SZONE}}) {
    SCOPED_TRACE(c.code);
    Ambush a(c.code);
    Group attackers = a.board.Fill(opponent, LOCATION_MZONE, 2) + a.attacker;
    Card defender = a.board.Place(opponent, LOCATION_MZONE, Plain{}, kHidden);
    Card plant =
        a.board.Place(me, LOCATION_MZONE, {.race = RACE_PLANT, .defense = 1801}, kDefending);
    Group spells;
    for (Player p : {me, opponent})
      spells.AddCard(a.board.Place(p, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS}));
    a.board.Attack(a.attacker, plant).Respond(a.trap).Resolve();
    for (Card card : attackers) EXPECT_EQ(card.GetLocation(), c.attackers);
    for (Card card : spells) EXPECT_EQ(card.GetLocation(), c.spells);
    EXPECT_EQ(defender.GetLocation(), c.defender);
    EXPECT_TRUE(plant.IsOnField());
    EXPECT_FALSE(a.trap.IsReason(REASON_DESTROY));
  }
}

TEST(AttackNegation, TheseAskForMoreThanAnyAttack) {
  for (Passcode code : {1224927, 20522190, 21481146, 2779999, 29590905, 22479888}) {
    Ambush a(code);
    a.board.Place(opponent, LOCATION_MZONE);
    a.board.Affect(a.board.Place(opponent, LOCATION_MZONE, Plain{}, kDefending),
                   EFFECT_CANNOT_REMOVE);
    a.Refused(a.board.Place(me, LOCATION_MZONE, {.race = RACE_PLANT}, kHidden));
  }
}

}  // namespace
