#include "xyz_fixture.h"

namespace {

constexpr Passcode kBlade = 12219047, kCloak = 24212820, kBoots = 25538345, kChains = 25542642,
                   kLink = 26692769, kRanker = 28781003;

const Plain kKnight = {.setcodes = {SET_THE_PHANTOM_KNIGHTS}, .attribute = ATTRIBUTE_DARK};
const Plain kKnightTrap = {.type = TYPE_TRAP, .setcodes = {SET_PHANTOM_KNIGHTS}};
const Plain kDarkXyz = {.type = TYPE_EFFECT | TYPE_XYZ, .attribute = ATTRIBUTE_DARK};

Plain EffectMonster(int attack = 1000) { return {.type = TYPE_EFFECT, .attack = attack}; }

TEST(PhantomKnights, EachXyzIsSummonedOnlyWithItsMaterials) {
  ExpectSummonedOnlyBy({kBlade, 2, 2});
  ExpectSummonedOnlyBy({kRanker, 4, 2, RACE_NONE, ATTRIBUTE_DARK});
}

// Without a Phantom Knights material the effect is an ignition; with one, a quick effect. Either
// way one use a turn; the target loses its effects and ATK until the end of the turn.
TEST(PhantomKnights, TheRankTwoNegatesAsAnIgnitionOrWithAKnightAsAQuickEffect) {
  for (bool knight : {false, true}) {
    SCOPED_TRACE(knight);
    Board board({.turn_player = opponent});
    Card xyz = board.Place(me, LOCATION_MZONE, kBlade);
    board.Attach(xyz, knight ? kKnight : Plain{});
    board.Attach(xyz);
    Card target = board.Place(opponent, LOCATION_MZONE, EffectMonster(1800));
    EXPECT_EQ(board.CanActivate(xyz), knight);
    if (!knight) continue;
    board.Activate(xyz).ChooseAny().Choose({target}).Resolve();
    EXPECT_EQ(target.GetAttack(), 0);
    EXPECT_TRUE(target.IsDisabled());
    EXPECT_FALSE(board.CanActivate(xyz));
    board.EndTurn().Resolve();
    EXPECT_EQ(target.GetAttack(), 1800);
    EXPECT_FALSE(target.IsDisabled());
  }
  Board board;
  Card xyz = PlaceXyz(board, kBlade, 2);
  Card target = board.Place(opponent, LOCATION_MZONE, EffectMonster());
  board.Activate(xyz).ChooseAny().Choose({target}).Resolve();
  EXPECT_TRUE(target.IsDisabled() && target.GetAttack() == 0);
  board.Place(opponent, LOCATION_MZONE, EffectMonster());
  EXPECT_FALSE(board.CanActivate(xyz) || board.CanActivate(PlaceXyz(board, kBlade)));
}

TEST(PhantomKnights, TheRankTwoLeavesATargetTurnedFaceDown) {
  Board board;
  Card second = PlaceXyz(board, kBlade);
  Card hidden = board.Place(opponent, LOCATION_MZONE, EffectMonster(1500));
  board.Activate(second)
      .Choose({hidden})
      .Meanwhile([&] { Duel::ChangePosition(hidden, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  Duel::ChangePosition(hidden, POS_FACEUP_ATTACK);
  EXPECT_EQ(hidden.GetAttack(), 1500);
  EXPECT_FALSE(hidden.IsDisabled());
}

// A monster with 0 ATK whose effects already are negated is no target; one with 0 ATK that still
// has its effects is.
TEST(PhantomKnights, TheRankTwoLeavesAMonsterThatHasNothingLeftToLose) {
  Board board;
  Card xyz = PlaceXyz(board, kBlade);
  Card spent = board.Place(opponent, LOCATION_MZONE, EffectMonster(0));
  step::NegateMonster(spent, spent);
  board.Place(me, LOCATION_MZONE, EffectMonster());
  EXPECT_FALSE(board.CanActivate(xyz));
  Card weak = board.Place(opponent, LOCATION_MZONE, EffectMonster(0));
  board.Activate(xyz).ChooseAny().Offering({weak}).Choose({weak}).Resolve();
  EXPECT_TRUE(weak.IsDisabled());
}

TEST(PhantomKnights, TheTrapSendsAKnightSpellOrTrapFromTheDeck) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kCloak);
  board.Place(me, LOCATION_DECK, kKnight);
  Card sent = board.Place(me, LOCATION_DECK, kKnightTrap);
  board.Activate(trap).Offering({sent}).Choose({sent}).Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
}

// It answers only a direct attack of the opponent's while its player controls no card; it comes
// out in Defense Position, gains 300 DEF for each Phantom Knights Spell or Trap in the Graveyard,
// and is banished when it leaves.
TEST(PhantomKnights, TheTrapRisesFromTheGraveyardAgainstADirectAttackOnAnEmptyField) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_GRAVE, kCloak);
  board.Fill(me, LOCATION_GRAVE, 2, kKnightTrap);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Attack(attacker).Respond(trap).By(opponent).No().Resolve();
  EXPECT_TRUE(trap.IsControler(me));
  EXPECT_TRUE(trap.IsLocation(LOCATION_MZONE) && trap.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_TRUE(trap.IsRace(RACE_WARRIOR) && trap.IsAttribute(ATTRIBUTE_DARK) && trap.IsLevel(4));
  EXPECT_EQ(trap.GetAttack(), 300);
  EXPECT_EQ(trap.GetDefense(), 600 + 300 * 2);
  board.Destroy(opponent, trap).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_REMOVED));
}

// It is summoned as a DARK Warrior of Level 4 with 300 ATK and 600 DEF, which a lock on all others
// lets through and a lock on DARK monsters stops.
TEST(PhantomKnights, TheTrapRisesAsADarkWarrior) {
  for (bool dark_locked : {false, true}) {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_GRAVE, kCloak);
    Card attacker = board.Place(opponent, LOCATION_MZONE);
    board.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON).SetTarget([dark_locked](Effect, Card c) {
      bool kind = c.IsAttribute(ATTRIBUTE_DARK) && c.IsRace(RACE_WARRIOR) && c.IsLevel(4) &&
                  c.GetAttack() == 300 && c.GetDefense() == 600 &&
                  c.IsSetCard(SET_THE_PHANTOM_KNIGHTS);
      return dark_locked ? c.IsAttribute(ATTRIBUTE_DARK) : !kind;
    });
    Play play = board.Attack(attacker);
    (dark_locked ? play.NeverOffering(trap) : play.Respond(trap).By(opponent).No()).Resolve();
    EXPECT_EQ(trap.IsLocation(LOCATION_MZONE), !dark_locked);
  }
}

TEST(PhantomKnights, TheTrapStaysDownWithACardOnTheFieldOrAgainstAnAttackOnAMonster) {
  {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_GRAVE, kCloak);
    board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    Card attacker = board.Place(opponent, LOCATION_MZONE);
    board.Attack(attacker).NeverOffering(trap).Resolve();
  }
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_GRAVE, kCloak);
  Card attacker = board.Place(opponent, LOCATION_MZONE);
  Card defender = board.Place(me, LOCATION_MZONE, {.attack = 0, .defense = 2000});
  board.Attack(attacker, defender).NeverOffering(trap).Resolve();
}

// A Trap that left the Graveyard before its summon resolves stays where it went.
TEST(PhantomKnights, TheTrapStaysBanishedIfItLeftTheGraveyard) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_GRAVE, kCloak);
  Card attacker = board.Place(opponent, LOCATION_MZONE);
  board.Attack(attacker)
      .Respond(trap)
      .Meanwhile([&] { Duel::Remove(trap, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_REMOVED));
}

// Banished and sent back to the Graveyard while its link waits, it is a new card there and stays;
// two copies answer one direct attack in one chain, and each rises.
TEST(PhantomKnights, TheTrapRisesOnlyAsTheCardThatWasActivated) {
  {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_GRAVE, kCloak);
    Card attacker = board.Place(opponent, LOCATION_MZONE);
    board.Attack(attacker)
        .Respond(trap)
        .Meanwhile([&] {
          Duel::Remove(trap, POS_FACEUP, REASON_EFFECT);
          Duel::SendtoGrave(trap, REASON_EFFECT | REASON_RETURN);
        })
        .Resolve();
    EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  }
  Board board({.turn_player = opponent});
  Card first = board.Place(me, LOCATION_GRAVE, kCloak);
  Card second = board.Place(me, LOCATION_GRAVE, kCloak);
  Card attacker = board.Place(opponent, LOCATION_MZONE);
  board.Attack(attacker).Respond(first).By(me).Respond(second).By(opponent).No().Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE) && second.IsLocation(LOCATION_MZONE));
}

// The discard is the cost; a card of its own name is never sent.
TEST(PhantomKnights, TheBootsDiscardToSendAKnightOfAnotherName) {
  Board board;
  Card boots = board.Place(me, LOCATION_MZONE, kBoots);
  board.Place(me, LOCATION_DECK, kBoots);
  EXPECT_FALSE(board.CanActivate(boots));
  Card paid = board.Place(me, LOCATION_HAND);
  EXPECT_FALSE(board.CanActivate(boots));
  Card trap = board.Place(me, LOCATION_DECK, kKnightTrap);
  Card monster = board.Place(me, LOCATION_DECK, kKnight);
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_DARK});
  board.Activate(boots).Choose({paid}).Offering({trap, monster}).Choose({trap}).Resolve();
  EXPECT_TRUE(paid.IsLocation(LOCATION_GRAVE) && trap.IsLocation(LOCATION_GRAVE));
  board.Place(me, LOCATION_HAND);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_MZONE, kBoots)));
}

// A Phantom Knights card banished from its player's Graveyard, as a cost too, brings the boots
// back, banished when they leave; once a turn, for both copies.
TEST(PhantomKnights, TheBootsReturnWhenAKnightIsBanishedFromTheGraveyard) {
  Board board;
  Card boots = board.Place(me, LOCATION_GRAVE, kBoots);
  Card second = board.Place(me, LOCATION_GRAVE, kBoots);
  Card chains = board.Place(me, LOCATION_GRAVE, kChains);
  Card revived = board.Place(me, LOCATION_GRAVE, kKnight);
  board.Activate(chains).Choose({revived}).Trigger(boots).Resolve();
  EXPECT_TRUE(chains.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(boots.IsLocation(LOCATION_MZONE) && revived.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(boots.IsControler(me));
  Card knight = board.Place(me, LOCATION_GRAVE, kKnight);
  board.Banish(me, knight).NeverOffering(second).Resolve();
  board.Destroy(opponent, boots).Resolve();
  EXPECT_TRUE(boots.IsLocation(LOCATION_REMOVED));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // Another card banished from the Graveyard, or the opponent's Knight, brings nothing.
  Card plain = board.Place(me, LOCATION_GRAVE);
  Card theirs = board.Place(opponent, LOCATION_GRAVE, kKnight);
  board
      .Do(me,
          [&](const Call&) {
            Duel::Remove(Group().AddCard(plain).AddCard(theirs), POS_FACEUP, REASON_EFFECT);
          })
      .NeverOffering(second)
      .Resolve();
  Card mine = board.Place(me, LOCATION_GRAVE, kKnightTrap);
  board.Banish(me, mine).Trigger(second).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
}

// Boots that left the Graveyard before the revival resolves stay where they went.
TEST(PhantomKnights, TheBootsStayBanishedIfTheyLeftTheGraveyard) {
  Board board;
  Card boots = board.Place(me, LOCATION_GRAVE, kBoots);
  Card knight = board.Place(me, LOCATION_GRAVE, kKnight);
  board.Banish(me, knight)
      .Trigger(boots)
      .Meanwhile([&] { Duel::Remove(boots, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(boots.IsLocation(LOCATION_REMOVED));
}

// The bound monster, of either player, loses its effects, cannot attack and cannot be chosen as an
// attack target; when it leaves, the Trap is destroyed.
TEST(PhantomKnights, TheChainsBindAMonsterOfEitherPlayer) {
  for (Player owner : {me, opponent}) {
    Board board;
    Card chains = board.Place(me, LOCATION_SZONE, kChains);
    Card bound = board.Place(owner, LOCATION_MZONE, EffectMonster());
    board.Place(me, LOCATION_MZONE, {.type = TYPE_NORMAL});
    board.Activate(chains).Choose({bound}).Resolve();
    EXPECT_TRUE(bound.IsDisabled());
    if (owner == me) {
      EXPECT_FALSE(board.CanAttack(bound));
    } else {
      Card attacker = board.Place(me, LOCATION_MZONE);
      board.Place(opponent, LOCATION_MZONE);
      EXPECT_FALSE(board.CanAttack(attacker) &&
                   attacker.GetAttackableTarget().monsters.IsContains(bound));
    }
    board.Destroy(opponent, bound).Resolve();
    EXPECT_TRUE(chains.IsLocation(LOCATION_GRAVE));
  }
}

TEST(PhantomKnights, TheChainsReviveAKnightBanishedOnLeaving) {
  Board board;
  Card chains = board.Place(me, LOCATION_GRAVE, kChains);
  board.Place(me, LOCATION_GRAVE, kChains);
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK});
  EXPECT_FALSE(board.CanActivate(chains));
  Card knight = board.Place(me, LOCATION_GRAVE, kKnight);
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Activate(chains).Choose({knight}).Respond(watcher).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  EXPECT_TRUE(knight.IsLocation(LOCATION_MZONE) && knight.IsControler(me));
  board.Place(me, LOCATION_GRAVE, kKnight);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_GRAVE, kChains)));
  board.Destroy(opponent, knight).Resolve();
  EXPECT_TRUE(knight.IsLocation(LOCATION_REMOVED));
}

TEST(PhantomKnights, TheChainsAreNotBanishedWithoutAFreeMonsterZone) {
  Board board;
  Card chains = board.Place(me, LOCATION_GRAVE, kChains);
  board.Place(me, LOCATION_GRAVE, kKnight);
  Card last;
  for (int i = 0; i < 5; ++i) last = board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(chains));
  board.SendToGrave(me, last).Resolve();
  EXPECT_TRUE(board.CanActivate(chains));
}

// It needs a free Spell & Trap Zone and a settable Phantom Knights Spell/Trap besides the monster.
TEST(PhantomKnights, TheLinkSendsAKnightAndSetsAKnightSpellOrTrap) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink);
  Card monster = board.Place(me, LOCATION_DECK, kKnight);
  EXPECT_FALSE(board.CanActivate(link));
  Card trap = board.Place(me, LOCATION_DECK, kKnightTrap);
  board.Fill(me, LOCATION_DECK, 2, kKnight);
  board.Fill(me, LOCATION_DECK, 2, kKnightTrap);
  Group full = board.Fill(me, LOCATION_SZONE, 5, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  EXPECT_FALSE(board.CanActivate(link));
  Duel::SendtoGrave(full[0], REASON_RULE);
  board.Activate(link).Choose({monster}).Choose({trap}).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE) && trap.IsFacedown());
  Duel::SendtoGrave(full[1], REASON_RULE);
  EXPECT_FALSE(board.CanActivate(link));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_MZONE, kLink)));
}

// A DARK Xyz monster of either player Special Summoned to a zone it points to lets it destroy any
// card on the field; a monster outside its zones, or a Xyz of another Attribute, does not.
TEST(PhantomKnights, TheLinkDestroysACardWhenADarkXyzArrivesWhereItPoints) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink, {.sequence = 2});
  Card light = board.Place(me, LOCATION_EXTRA,
                           {.type = TYPE_EFFECT | TYPE_XYZ, .attribute = ATTRIBUTE_LIGHT});
  board
      .SummonByEffect(
          light, {.type = SUMMON_TYPE_XYZ, .ignore_revive_limit = true, .zones = Zones{1 << 1}})
      .NeverOffering(link)
      .Resolve();
  Card far = board.Place(me, LOCATION_EXTRA, kDarkXyz);
  board.SummonByEffect(far, {.type = SUMMON_TYPE_XYZ, .zones = Zones{1 << 4}})
      .NeverOffering(link)
      .Resolve();
  Card dark = board.Place(me, LOCATION_EXTRA, kDarkXyz);
  Card victim = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.SummonByEffect(dark, {.type = SUMMON_TYPE_XYZ, .zones = Zones{1 << 3}})
      .Trigger(link)
      .Choose({victim})
      .Resolve();
  EXPECT_TRUE(victim.IsLocation(LOCATION_GRAVE));
  // Once a turn.
  Duel::SendtoGrave(dark, REASON_RULE);
  Card again = board.Place(me, LOCATION_EXTRA, kDarkXyz);
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.SummonByEffect(again, {.type = SUMMON_TYPE_XYZ, .zones = Zones{1 << 3}})
      .NeverOffering(link)
      .Resolve();
}

// The new Xyz monster's Rank is one off this card's, either way; it survives its player's End
// Phase and is destroyed in the opponent's.
TEST(PhantomKnights, TheRankerXyzSummonsOneRankOffOnTopOfItselfForATurn) {
  for (int rank : {3, 5}) {
    Board board;
    Card ranker = PlaceXyz(board, kRanker, 2);
    board.Place(me, LOCATION_EXTRA,
                {.type = TYPE_EFFECT | TYPE_XYZ, .setcodes = {SET_RAIDRAPTOR}, .level = 4});
    board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_XYZ, .level = rank});
    EXPECT_FALSE(board.CanActivate(ranker));
    Card next = board.Place(me, LOCATION_EXTRA,
                            {.type = TYPE_EFFECT | TYPE_XYZ,
                             .setcodes = {rank == 3 ? SET_XYZ_DRAGON : SET_THE_PHANTOM_KNIGHTS},
                             .level = rank});
    Card other = board.Place(
        me, LOCATION_EXTRA,
        {.type = TYPE_EFFECT | TYPE_XYZ, .setcodes = {SET_RAIDRAPTOR}, .level = rank == 3 ? 5 : 3});
    board.Activate(ranker).ChooseAny().Offering({next, other}).Choose({next}).Resolve();
    EXPECT_TRUE(next.IsXyzSummoned() && next.IsControler(me));
    EXPECT_TRUE(next.GetOverlayGroup().IsContains(ranker));
    board.EndTurn().Resolve();
    EXPECT_TRUE(next.IsLocation(LOCATION_MZONE));
    board.EndTurn().Resolve();
    EXPECT_TRUE(next.IsLocation(LOCATION_GRAVE));
  }
}

// The destruction waits for the opponent's next End Phase that is played: a turn of theirs skipped
// whole hands it on, and one in which the monster cannot be destroyed uses it up.
TEST(PhantomKnights, TheRankersXyzFallsInTheOpponentsNextPlayedEndPhaseAndNoLater) {
  for (bool skipped : {false, true}) {
    Board board;
    Card ranker = PlaceXyz(board, kRanker, 2);
    Card next =
        board.Place(me, LOCATION_EXTRA,
                    {.type = TYPE_EFFECT | TYPE_XYZ, .setcodes = {SET_RAIDRAPTOR}, .level = 5});
    board.Activate(ranker).ChooseAny().Choose({next}).Resolve();
    ASSERT_TRUE(next.IsXyzSummoned());
    Effect guard;
    if (skipped) {
      board.Affect(opponent, EFFECT_SKIP_TURN).SetReset(RESET_PHASE | PHASE_END | RESET_SELF_TURN);
    } else {
      guard = board.Affect(next, EFFECT_INDESTRUCTABLE_EFFECT, 1);
    }
    board.EndTurn().Resolve();
    if (!skipped) board.EndTurn().Resolve();
    EXPECT_TRUE(next.IsLocation(LOCATION_MZONE)) << skipped;
    if (guard) guard.Reset();
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    EXPECT_EQ(next.IsLocation(LOCATION_GRAVE), skipped) << skipped;
  }
}

// Once a turn for every copy, with a zone for the next one freed.
TEST(PhantomKnights, TheRankerIsUsedOnceATurnByName) {
  Board board;
  Card ranker = PlaceXyz(board, kRanker, 2);
  Card second = PlaceXyz(board, kRanker, 2);
  const Plain raidraptor = {
      .type = TYPE_EFFECT | TYPE_XYZ, .setcodes = {SET_RAIDRAPTOR}, .level = 5};
  Card next = board.Place(me, LOCATION_EXTRA, raidraptor);
  board.Place(me, LOCATION_EXTRA, raidraptor);
  board.Activate(ranker).ChooseAny().Choose({next}).Resolve();
  Duel::SendtoGrave(next, REASON_RULE);
  EXPECT_FALSE(board.CanActivate(second));
}

}  // namespace
