#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kDrawSpell = 10493654, kAttributeLink = 11738489, kShield = 14146794,
                   kSearcher = 15808381, kLeveler = 16020923, kReviveLock = 22933016,
                   kTrapNegator = 24842059, kBurnLink = 24882256, kGuard = 28270534,
                   kContinuous = 28645123, kDarkSearcher = 30118811, kFieldSpell = 59054773;

const Plain kIgnister = {.setcodes = {SET_IGNISTER}, .race = RACE_CYBERSE};
const Plain kCyberse = {.race = RACE_CYBERSE};

// Each summon searcher adds a card that passes its filter, once a turn by name, whichever summon.
TEST(Ignister, SummonSearchersSearchOncePerTurnByName) {
  struct Case {
    Passcode searcher;
    Plain found, missed;
  };
  for (const Case& test : {
           Case{kSearcher,
                {.setcodes = {SET_IGNISTER}, .level = 4},
                {.setcodes = {SET_IGNISTER}, .level = 5}},
           Case{kLeveler, {.type = TYPE_TRAP, .setcodes = {SET_AI}}, {.setcodes = {SET_AI}}},
       }) {
    Board board;
    Card searcher = board.Place(me, LOCATION_HAND, test.searcher);
    Card found = board.Place(me, LOCATION_DECK, test.found);
    board.Place(me, LOCATION_DECK, test.missed);
    board.Place(me, LOCATION_DECK, test.searcher);
    board.Summon(searcher).Trigger(searcher).Offering({found}).Choose({found}).Resolve();
    EXPECT_TRUE(found.IsLocation(LOCATION_HAND)) << test.searcher;
    EXPECT_TRUE(board.WasShown(found, opponent));

    Card second = board.Place(me, LOCATION_HAND, test.searcher);
    board.Place(me, LOCATION_DECK, test.found);
    board.SummonByEffect(second).NeverOffering(second).Resolve();
  }
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_IGNISTER}, .level = 4});
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.SummonByEffect(searcher).Decline(searcher).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand - 1);
}

// From the Graveyard it destroys the player's own battling Cyberse monster, also one that attacks
// directly; a non-Cyberse monster under attack does not bring it.
TEST(Ignister, SearcherDestroysItsPlayersBattlingCyberse) {
  Board board;
  Card grave = board.Place(me, LOCATION_GRAVE, kSearcher);
  Card attacker = board.Place(me, LOCATION_MZONE, kCyberse);
  board.Attack(attacker).Trigger(grave).Resolve();
  EXPECT_TRUE(attacker.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(grave.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  Card second = board.Place(me, LOCATION_GRAVE, kSearcher);
  board.Attack(board.Place(me, LOCATION_MZONE, kCyberse)).NeverOffering(second).Resolve();

  Board theirs({.turn_player = opponent});
  Card other = theirs.Place(me, LOCATION_GRAVE, kSearcher);
  Card warrior = theirs.Place(me, LOCATION_MZONE, Plain{});
  theirs.Attack(theirs.Place(opponent, LOCATION_MZONE, Plain{}), warrior)
      .NeverOffering(other)
      .Resolve();
}

// The battling monster is its player's under attack too, and one taken from the opponent; while the
// trigger waits, one taken away or banished and returned as a new card is spared.
TEST(Ignister, SearcherDestroysOnlyTheMonsterStillItsPlayersInTheBattle) {
  enum Side { kAttacking, kDefending, kBorrowed };
  struct Case {
    const char* name;
    Side side;
    std::function<void(Card)> befalls;
    bool destroyed;
  };
  const Case cases[] = {
      {"defending", kDefending, [](Card) {}, true},
      {"borrowed from the opponent", kBorrowed, [](Card) {}, true},
      {"taken while it waits", kAttacking, [](Card m) { Duel::GetControl(m, opponent); }, false},
      {"banished and returned", kAttacking,
       [](Card m) {
         Duel::Remove(m, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
         Duel::ReturnToField(m);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board board({.turn_player = c.side == kDefending ? opponent : me});
    Card grave = board.Place(me, LOCATION_GRAVE, kSearcher);
    Card mine = board.Place(c.side == kBorrowed ? opponent : me, LOCATION_MZONE,
                            {.race = RACE_CYBERSE, .attack = 1000, .defense = 3000});
    if (c.side == kBorrowed) Duel::GetControl(mine, me);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 500, .defense = 3000});
    Play play = c.side == kDefending ? board.Attack(theirs, mine) : board.Attack(mine, theirs);
    play.Trigger(grave).Meanwhile([&] { c.befalls(mine); }).Resolve();
    EXPECT_TRUE(grave.IsLocation(LOCATION_REMOVED));
    EXPECT_EQ(mine.IsLocation(LOCATION_GRAVE) && mine.IsReason(REASON_EFFECT), c.destroyed);
  }
}

TEST(Ignister, LevelerMakesAnIgnisterLevel4ForTheTurn) {
  Board board;
  Card leveler = board.Place(me, LOCATION_MZONE, kLeveler);
  Card three = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_IGNISTER}, .level = 3});
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_IGNISTER}, .level = 4});
  board.Place(me, LOCATION_MZONE,
              {.type = TYPE_EFFECT | TYPE_LINK, .setcodes = {SET_IGNISTER}, .level = 1});
  board.Place(me, LOCATION_MZONE, {.level = 3});
  board.Place(opponent, LOCATION_MZONE, {.setcodes = {SET_IGNISTER}, .level = 3});
  board.Activate(leveler).Offering({leveler, three}).Choose({three}).Resolve();
  EXPECT_EQ(three.GetLevel(), 4);
  EXPECT_FALSE(board.CanActivate(leveler));
  board.EndTurn().Resolve();
  EXPECT_EQ(three.GetLevel(), 3);
}

TEST(Ignister, LevelerLeavesAMonsterTurnedFaceDown) {
  Board board;
  Card leveler = board.Place(me, LOCATION_MZONE, kLeveler);
  Card three = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_IGNISTER}, .level = 3});
  board.Activate(leveler)
      .Choose({three})
      .Meanwhile([&] { Duel::ChangePosition(three, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_EQ(three.GetLevel(), 3);
}

TEST(Ignister, DrawSpellReturnsTheFieldSpellAndDrawsThree) {
  Board board;
  board.Place(me, LOCATION_FZONE, kFieldSpell);
  Card spell = board.Place(me, LOCATION_HAND, kDrawSpell);
  Card copy = board.Place(me, LOCATION_HAND, kFieldSpell);
  board.Place(me, LOCATION_HAND, kFieldSpell);
  board.Fill(me, LOCATION_DECK, 3);
  board.Activate(spell).Choose({copy}).Resolve();
  EXPECT_TRUE(board.WasShown(copy, opponent));
  EXPECT_TRUE(copy.IsLocation(LOCATION_DECK));
  EXPECT_EQ(copy.GetSequence(), 0);  // the bottom
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 4);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kDrawSpell)));
}

// The revealed copy that has left the hand before the Spell resolves is not taken from where it
// went, and nothing is drawn.
TEST(Ignister, DrawSpellTakesNoCopyThatLeftTheHand) {
  Board board;
  board.Place(me, LOCATION_FZONE, kFieldSpell);
  Card spell = board.Place(me, LOCATION_HAND, kDrawSpell);
  Card copy = board.Place(me, LOCATION_HAND, kFieldSpell);
  board.Fill(me, LOCATION_DECK, 3);
  board.Activate(spell)
      .Choose({copy})
      .Meanwhile([&] { Duel::SendtoGrave(copy, REASON_EFFECT | REASON_DISCARD); })
      .Resolve();
  EXPECT_TRUE(copy.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
}

TEST(Ignister, DrawSpellNeedsTheFaceUpFieldSpellAndAHiddenCopy) {
  enum Miss { kFaceDown, kOtherField, kPublicCopy };
  for (Miss miss : {kFaceDown, kOtherField, kPublicCopy}) {
    Board board;
    if (miss == kOtherField) {
      board.Place(me, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD});
    } else {
      board.Place(me, LOCATION_FZONE, kFieldSpell,
                  {.position = miss == kFaceDown ? POS_FACEDOWN : POS_FACEUP});
    }
    Card copy = board.Place(me, LOCATION_HAND, kFieldSpell);
    if (miss == kPublicCopy) board.Affect(copy, EFFECT_PUBLIC);
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kDrawSpell))) << miss;
  }
}

TEST(Ignister, ShieldSparesAnAttackedIgnisterBattleDamage) {
  Board board({.turn_player = opponent});
  Card shield = board.Place(me, LOCATION_HAND, kShield);
  Card mine = board.Place(me, LOCATION_MZONE, kIgnister);
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 3000}), mine)
      .Respond(shield)
      .Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_TRUE(shield.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
  // Once per turn by name: a second copy stays in the hand.
  Card again = board.Place(me, LOCATION_HAND, kShield);
  board
      .Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 3000}),
              board.Place(me, LOCATION_MZONE, kIgnister))
      .NeverOffering(again)
      .Resolve();
  Duel::SendtoGrave(again, REASON_EFFECT);

  // Not for a monster outside the archetype, nor when no damage is coming.
  Card warrior = board.Place(me, LOCATION_MZONE, Plain{});
  Card second = board.Place(me, LOCATION_HAND, kShield);
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 3000}), warrior)
      .NeverOffering(second)
      .Resolve();
  Card strong = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_IGNISTER}, .attack = 3000});
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 500}), strong)
      .NeverOffering(second)
      .Resolve();
}

// The attacked Ignister that an earlier link's cost banished and returned is a new card, out of
// the battle that names it still: the shield is not offered for it, and stays in the hand.
TEST(Ignister, ShieldLeavesAnIgnisterThatLeftTheBattle) {
  Board board({.turn_player = opponent});
  Card shield = board.Place(me, LOCATION_HAND, kShield);
  Card mine = board.Place(me, LOCATION_MZONE, kIgnister);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  BanishesAndReturnsBeforeDamageCalculation(attacker, mine);
  board.Attack(attacker, mine).Respond(attacker).NeverOffering(shield).Resolve();
  EXPECT_TRUE(shield.IsLocation(LOCATION_HAND));
}

// The burn Link's damage, declared for the opponent, is doubled; its battle deals nothing.
TEST(Ignister, ShieldDoublesTheDamageOfAnIgnisterEffectFromTheGraveyard) {
  Board board;
  Card shield = board.Place(me, LOCATION_GRAVE, kShield);
  Card link = board.Place(me, LOCATION_MZONE, kBurnLink);
  Card target = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Attack(link, target).Trigger(link).Respond(shield).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 2 * 2300);
  EXPECT_TRUE(shield.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 8000);
  Card second = board.Place(me, LOCATION_GRAVE, kShield);
  Card ignister =
      board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .setcodes = {SET_IGNISTER}});
  Quick(ignister, LOCATION_MZONE).Does(action::DamageOpponent(500)).Register();
  board.ToMainPhase2().Resolve();
  board.Activate(ignister).NeverOffering(second).Resolve();

  Board plain;
  Card other = plain.Place(me, LOCATION_GRAVE, kShield);
  plain.Activate(plain.PlaceQuick(me, TYPE_MONSTER, action::DamageOpponent(500)))
      .NeverOffering(other)
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
}

// Only damage dealt while the answered link resolves is doubled.
TEST(Ignister, ShieldDoublesOnlyTheLinkItAnswered) {
  Board board;
  Card shield = board.Place(me, LOCATION_GRAVE, kShield);
  Card ignister =
      board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .setcodes = {SET_IGNISTER}});
  Quick(ignister, LOCATION_MZONE).Does(action::DamageOpponent(500)).Register();
  Card burn = board.PlaceQuick(me, TYPE_TRAP, action::DamageOpponent(300));
  board.Activate(burn).Respond(ignister).Respond(shield).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 300 - 2 * 500);
}

TEST(Ignister, AttributeLinkCountsItsMaterialsAndNeedsDifferentAttributes) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, kAttributeLink);
  Group materials;
  for (Attribute a : {ATTRIBUTE_EARTH, ATTRIBUTE_WATER, ATTRIBUTE_FIRE, ATTRIBUTE_WIND}) {
    materials.AddCard(board.Place(me, LOCATION_MZONE, {.attribute = a}));
  }
  board.SpecialSummon(link).Choose(materials).Resolve();
  EXPECT_TRUE(link.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(link.GetBaseAttack(), 4000);
  // Only one may be controlled.
  Card copy = board.Place(me, LOCATION_EXTRA, kAttributeLink);
  board.Fill(me, LOCATION_MZONE, 4 - Duel::GetFieldGroupCount(me, LOCATION_MZONE) + 1);
  EXPECT_FALSE(board.CanSpecialSummon(copy));

  Board shared;
  Card other = shared.Place(me, LOCATION_EXTRA, kAttributeLink);
  for (Attribute a : {ATTRIBUTE_EARTH, ATTRIBUTE_EARTH, ATTRIBUTE_FIRE, ATTRIBUTE_WIND}) {
    shared.Place(me, LOCATION_MZONE, {.attribute = a});
  }
  EXPECT_FALSE(shared.CanSpecialSummon(other));
}

TEST(Ignister, AttributeLinkIsUnaffectedEvenByItsOwnersOtherCards) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kAttributeLink);
  board.Destroy(me, link).Resolve();
  EXPECT_TRUE(link.IsOnField());
}

// The token goes only to a Main Monster Zone the Link points to. The target need not free one.
TEST(Ignister, AttributeLinkDestroysAndSummonsATokenWhereItPoints) {
  Board board;
  Card link = board.Place(me, LOCATION_EMZONE, kAttributeLink, {.sequence = 0});
  Group pointed;
  for (int zone : {0, 1, 2})
    pointed.AddCard(board.Place(me, LOCATION_MZONE, Plain{}, {.sequence = zone}));
  Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Activate(link).Choose({theirs}).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 4);
  EXPECT_FALSE(board.CanActivate(link));

  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  Card freed = pointed[1];
  board.Activate(link).Choose({freed}).Resolve();
  Card token = Duel::GetFieldCard(me, LOCATION_MZONE, 1);
  ASSERT_TRUE(token);
  EXPECT_TRUE(token.IsCode(TOKEN_IGNISTER) && token.IsType(TYPE_TOKEN));
}

// With only unlinked zones to free, the effect cannot be activated.
TEST(Ignister, AttributeLinkNeedsAZoneItPointsTo) {
  Board board;
  Card link = board.Place(me, LOCATION_EMZONE, kAttributeLink, {.sequence = 0});
  for (int zone : {0, 1, 2}) board.Place(me, LOCATION_MZONE, Plain{}, {.sequence = zone});
  board.Place(me, LOCATION_MZONE, Plain{}, {.sequence = 4});
  EXPECT_TRUE(board.CanActivate(link));
  Board far;
  Card other = far.Place(me, LOCATION_EMZONE, kAttributeLink, {.sequence = 0});
  for (int zone : {0, 1, 2}) far.Place(me, LOCATION_MZONE, Plain{}, {.sequence = zone});
  far.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON);
  EXPECT_FALSE(far.CanActivate(other));
  // Its linked zones are held by monsters that it cannot target, and the opponent's zones are free.
  Board held;
  Card third = held.Place(me, LOCATION_EMZONE, kAttributeLink, {.sequence = 0});
  for (int zone : {0, 1, 2}) {
    Card guarded = held.Place(me, LOCATION_MZONE, Plain{}, {.sequence = zone});
    held.Affect(guarded, EFFECT_CANNOT_BE_EFFECT_TARGET, 1);
  }
  held.Place(opponent, LOCATION_MZONE, Plain{});
  EXPECT_FALSE(held.CanActivate(third));
}

// Under a lock that lets through only a Level 1 DARK Cyberse Ignister Token with 0 ATK and DEF.
TEST(Ignister, AttributeLinkTokenIsALevelOneDarkCyberseIgnister) {
  Board board;
  Card link = board.Place(me, LOCATION_EMZONE, kAttributeLink, {.sequence = 0});
  board.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON).SetTarget([](Effect, Card c) {
    return !(c.IsType(TYPE_TOKEN) && c.IsSetCard(SET_IGNISTER) && c.IsLevel(1) &&
             c.IsRace(RACE_CYBERSE) && c.IsAttribute(ATTRIBUTE_DARK) && c.GetAttack() == 0 &&
             c.GetDefense() == 0);
  });
  Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Activate(link).Choose({theirs}).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 2);
}

// The lock binds the player even when the target left before resolution.
TEST(Ignister, ReviveLockBringsBackAnIgnisterThenAllowsOnlyCyberse) {
  for (bool target_left : {false, true}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kReviveLock);
    Card grave = board.Place(me, LOCATION_GRAVE, kIgnister);
    board.Place(me, LOCATION_GRAVE, Plain{});
    board.Activate(trap)
        .Choose({grave})
        .Meanwhile([&] {
          if (target_left) Duel::Remove(grave, POS_FACEUP, REASON_EFFECT);
        })
        .Resolve();
    EXPECT_EQ(grave.IsLocation(LOCATION_MZONE), !target_left);
    EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Plain{})));
    EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, kCyberse)));
    board.Place(me, LOCATION_GRAVE, kIgnister);
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kReviveLock)));
  }
}

// From the Graveyard it answers an attack on a monster, by either player, with itself and a card
// of the hand, and takes back an AI Spell or Trap of another name.
TEST(Ignister, ReviveLockTakesBackAnAISpellOrTrapWhenAMonsterIsAttacked) {
  Board board({.turn_player = opponent});
  Card grave = board.Place(me, LOCATION_GRAVE, kReviveLock);
  Card hand = board.Place(me, LOCATION_HAND, Plain{});
  Card banished = board.Place(me, LOCATION_REMOVED, {.type = TYPE_SPELL, .setcodes = {SET_AI}});
  Card second = board.Place(me, LOCATION_GRAVE, kReviveLock);
  board.Place(me, LOCATION_GRAVE, {.setcodes = {SET_AI}});
  board
      .Attack(board.Place(opponent, LOCATION_MZONE, Plain{}),
              board.Place(me, LOCATION_MZONE, Plain{}))
      .Trigger(grave)
      .Choose({hand})
      .Offering({banished})
      .Choose({banished})
      .Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(grave.IsLocation(LOCATION_REMOVED) && hand.IsLocation(LOCATION_REMOVED));
  // Once a turn by name: the other copy has all it needs, but is not offered.
  board.Place(me, LOCATION_HAND, Plain{});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP, .setcodes = {SET_AI}});
  board
      .Attack(board.Place(opponent, LOCATION_MZONE, Plain{}),
              board.Place(me, LOCATION_MZONE, Plain{}))
      .NeverOffering(second)
      .Resolve();
}

TEST(Ignister, ReviveLockIgnoresDirectAttacksAndNeedsAHandCard) {
  for (bool direct : {true, false}) {
    Board board({.turn_player = opponent});
    Card grave = board.Place(me, LOCATION_GRAVE, kReviveLock);
    board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP, .setcodes = {SET_AI}});
    if (direct) {
      board.Place(me, LOCATION_HAND, Plain{});
      board.Attack(board.Place(opponent, LOCATION_MZONE, Plain{})).NeverOffering(grave).Resolve();
    } else {
      board
          .Attack(board.Place(opponent, LOCATION_MZONE, Plain{}),
                  board.Place(me, LOCATION_MZONE, Plain{}))
          .NeverOffering(grave)
          .Resolve();
    }
  }
}

TEST(Ignister, TrapNegatorBanishesAnOpponentsActivatedTrap) {
  Board board({.turn_player = opponent});
  Card link = board.Place(me, LOCATION_MZONE, kTrapNegator);
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::DamageOpponent(500));
  Card second = board.Place(me, LOCATION_MZONE, kTrapNegator);
  board.Activate(trap).Respond(link).Resolve();
  EXPECT_TRUE(link.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(trap.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(Duel::GetLP(me), 8000);
  // Once a turn by name.
  board.Activate(board.PlaceQuick(opponent, TYPE_TRAP)).NeverOffering(second).Resolve();
}

TEST(Ignister, TrapNegatorAnswersNoSpellAndNoTrapOfItsOwnPlayer) {
  Board board({.turn_player = opponent});
  Card link = board.Place(me, LOCATION_MZONE, kTrapNegator);
  board.Activate(board.PlaceQuick(opponent, TYPE_SPELL)).NeverOffering(link).Resolve();
  board.Activate(board.PlaceQuick(me, TYPE_TRAP)).NeverOffering(link).Resolve();
}

// Gone from the field, the negated Trap stays where it went.
TEST(Ignister, TrapNegatorOnlyNegatesATrapThatLeftTheField) {
  Board board({.turn_player = opponent});
  Card link = board.Place(me, LOCATION_MZONE, kTrapNegator);
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::DamageOpponent(500));
  board.Activate(trap)
      .Respond(link)
      .Meanwhile([&] { Duel::SendtoGrave(trap, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

// It comes back by Tributing an Ignister from the Extra Deck; with every Main Monster Zone full,
// one in an Extra Monster Zone does not serve.
TEST(Ignister, TrapNegatorReturnsByTributingAnExtraDeckIgnister) {
  Board board;
  Card grave = board.Place(me, LOCATION_GRAVE, kTrapNegator);
  Card extra =
      board.Place(me, LOCATION_MZONE,
                  {.type = TYPE_EFFECT | TYPE_LINK, .setcodes = {SET_IGNISTER}, .level = 1});
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_IGNISTER}});
  board.Activate(grave).Choose({extra}).Resolve();
  EXPECT_TRUE(grave.IsLocation(LOCATION_MZONE) && extra.IsLocation(LOCATION_GRAVE));
  Card second = board.Place(me, LOCATION_GRAVE, kTrapNegator);
  board.Place(me, LOCATION_MZONE,
              {.type = TYPE_EFFECT | TYPE_LINK, .setcodes = {SET_IGNISTER}, .level = 1});
  EXPECT_FALSE(board.CanActivate(second));

  Board full;
  Card other = full.Place(me, LOCATION_GRAVE, kTrapNegator);
  full.Place(me, LOCATION_EMZONE,
             {.type = TYPE_EFFECT | TYPE_LINK, .setcodes = {SET_IGNISTER}, .level = 1},
             {.sequence = 0});
  full.Fill(me, LOCATION_MZONE, 5);
  EXPECT_FALSE(full.CanActivate(other));
}

TEST(Ignister, BurnLinkDamageFollowsItsATKAtResolution) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kBurnLink);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(link, target)
      .Trigger(link)
      .Meanwhile([&] {
        SingleEffect(link, EFFECT_UPDATE_ATTACK)
            .SetValue(500)
            .SetReset(RESETS_STANDARD_PHASE_END)
            .Register();
      })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 2800);
  EXPECT_EQ(Duel::GetLP(me), 8000 - 200);
  // Once per turn by name.
  Card second = board.Place(me, LOCATION_MZONE, kBurnLink);
  board.Attack(second, board.Place(opponent, LOCATION_MZONE, Plain{}))
      .NeverOffering(second)
      .Resolve();
}

TEST(Ignister, BurnLinkDestroyedByAnEffectDestroysAnOpposingMonster) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kBurnLink);
  Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Destroy(opponent, link).Trigger(link).Choose({theirs}).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  Card second = board.Place(me, LOCATION_MZONE, kBurnLink);
  board.Destroy(opponent, second).NeverOffering(second).Resolve();
}

// Destroyed by battle it does not destroy, but it comes back in the next Standby Phase; destroyed
// in a Standby Phase it waits for the next turn's.
TEST(Ignister, BurnLinkReturnsInTheNextStandbyPhase) {
  Board board({.turn_player = opponent});
  Card link = board.Place(me, LOCATION_MZONE, kBurnLink, {.summoned = SUMMON_TYPE_LINK});
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 3000}), link)
      .NeverOffering(link)
      .Resolve();
  ASSERT_TRUE(link.IsLocation(LOCATION_GRAVE));
  board.EndTurn().Trigger(link).Resolve();
  EXPECT_TRUE(link.IsLocation(LOCATION_MZONE));
}

// It returns in the first Standby Phase after its destruction that is played: a turn skipped
// whole, or a Standby Phase skipped, hands the return on to the next one.
TEST(Ignister, BurnLinkReturnsInTheNextStandbyPhaseThatIsPlayed) {
  for (bool whole_turn : {true, false}) {
    Board board;
    Card link = board.Place(me, LOCATION_MZONE, kBurnLink, {.summoned = SUMMON_TYPE_LINK});
    if (whole_turn) {
      board.Affect(opponent, EFFECT_SKIP_TURN).SetReset(RESET_PHASE | PHASE_END | RESET_SELF_TURN);
    } else {
      Duel::SkipPhase(opponent, PHASE_STANDBY, RESET_PHASE | PHASE_STANDBY);
    }
    board.Destroy(opponent, link).Resolve();
    ASSERT_TRUE(link.IsLocation(LOCATION_GRAVE));
    if (!whole_turn) {
      board.EndTurn().NeverOffering(link).Resolve();
      ASSERT_TRUE(Duel::IsTurnPlayer(opponent));
    }
    board.EndTurn().Trigger(link).Resolve();
    EXPECT_TRUE(Duel::IsTurnPlayer(me) && link.IsLocation(LOCATION_MZONE));
  }
}

// The next Standby Phase that is played uses the return up, even where it could not be activated
// there.
TEST(Ignister, BurnLinkKeptFromItsNextPlayedStandbyPhaseDoesNotReturnLater) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kBurnLink, {.summoned = SUMMON_TYPE_LINK});
  board.Destroy(opponent, link).Resolve();
  Effect lock = board.Affect(me, EFFECT_CANNOT_ACTIVATE, true);
  board.EndTurn().NeverOffering(link).Resolve();
  lock.Reset();
  board.EndTurn().NeverOffering(link).Resolve();
  EXPECT_TRUE(Duel::IsTurnPlayer(me) && link.IsLocation(LOCATION_GRAVE));
}

TEST(Ignister, BurnLinkReturnsOnlyOnceATurnByName) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, kBurnLink, {.summoned = SUMMON_TYPE_LINK});
  Card second = board.Place(me, LOCATION_MZONE, kBurnLink, {.summoned = SUMMON_TYPE_LINK});
  board.Destroy(opponent, Group::FromCards({first, second})).Resolve();
  board.EndTurn().Trigger(first).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
}

TEST(Ignister, BurnLinkDestroyedInAStandbyPhaseWaitsATurn) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kBurnLink, {.summoned = SUMMON_TYPE_LINK});
  // In its own player's Standby Phase it destroys every monster of the other player's.
  Card destroyer = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
                               {.position = POS_FACEUP});
  ForcedTrigger(destroyer, LOCATION_SZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetCountLimit(1)
      .SetCondition([](const Call& call) { return Duel::IsTurnPlayer(call.tp); })
      .SetOperation([](const Call& call) {
        Duel::Destroy(Duel::GetMatchingGroup(Opposing(call.tp, LOCATION_MZONE)), REASON_EFFECT);
      })
      .Register();
  board.EndTurn().Forced(destroyer).NeverOffering(link).Resolve();
  ASSERT_TRUE(link.IsLocation(LOCATION_GRAVE));
  board.EndTurn().Trigger(link).Resolve();
  EXPECT_TRUE(link.IsLocation(LOCATION_MZONE));
}

TEST(Ignister, GuardRevivesAnIgnisterOncePerTurn) {
  Board board;
  Card grave = board.Place(me, LOCATION_GRAVE, kIgnister);
  board.Place(me, LOCATION_GRAVE, kCyberse);
  board.Activate(board.Place(me, LOCATION_HAND, kGuard)).Choose({grave}).Resolve();
  EXPECT_TRUE(grave.IsLocation(LOCATION_MZONE));
  board.Place(me, LOCATION_GRAVE, kIgnister);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kGuard)));
}

// One banishment saves every guarded monster of the destruction, but not one with 2299 ATK; then
// its banishment makes the strong ones indestructible by battle for the turn.
TEST(Ignister, GuardReplacesTheEffectDestructionOfStrongIgnisters) {
  Board board;
  Card guard = board.Place(me, LOCATION_GRAVE, kGuard);
  Plain strong = {.setcodes = {SET_IGNISTER}, .attack = 2300};
  Card first = board.Place(me, LOCATION_MZONE, strong);
  Card second = board.Place(me, LOCATION_MZONE, strong);
  Card weak = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_IGNISTER}, .attack = 2299});
  board.Destroy(opponent, Group::FromCards({first, second, weak}))
      .By(me)
      .Yes()
      .Trigger(guard)
      .Resolve();
  EXPECT_TRUE(first.IsOnField() && second.IsOnField());
  EXPECT_TRUE(weak.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(guard.IsLocation(LOCATION_REMOVED));

  Card wall = board.Place(opponent, LOCATION_MZONE, {.attack = 5000});
  board.Attack(first, wall).Resolve();
  EXPECT_TRUE(first.IsOnField());
  EXPECT_EQ(Duel::GetLP(me), 8000 - 2700);
}

TEST(Ignister, GuardDoesNotReplaceADestructionByBattle) {
  Board board;
  Card guard = board.Place(me, LOCATION_GRAVE, kGuard);
  Card strong = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_IGNISTER}, .attack = 2300});
  board.Attack(strong, board.Place(opponent, LOCATION_MZONE, {.attack = 5000})).Resolve();
  EXPECT_TRUE(strong.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(guard.IsLocation(LOCATION_GRAVE));
}

// The opponent's monsters lose 100 ATK for each card on its controller's side, itself included.
TEST(Ignister, ContinuousWeakensByTheCardsItsControllerHas) {
  Board board;
  board.Place(me, LOCATION_SZONE, kContinuous, {.position = POS_FACEUP});
  board.Fill(me, LOCATION_MZONE, 3);
  board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS}, {.position = POS_FACEUP});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  Card mine = Duel::GetFieldCard(me, LOCATION_MZONE, 0);
  EXPECT_EQ(theirs.GetAttack(), 1500);
  EXPECT_EQ(mine.GetAttack(), 1000);
}

// While a face-up Ignister of its controller attacks or is attacked, the opponent cannot activate.
TEST(Ignister, ContinuousLocksTheOpponentWhileAnIgnisterBattles) {
  for (bool faceup : {true, false}) {
    Board board({.turn_player = opponent});
    board.Place(me, LOCATION_SZONE, kContinuous, {.position = POS_FACEUP});
    Card mine = board.Place(me, LOCATION_MZONE, kIgnister,
                            {.position = faceup ? POS_FACEUP_ATTACK : POS_FACEDOWN_DEFENSE});
    Card attacker = board.Place(opponent, LOCATION_MZONE, Plain{});
    EXPECT_FALSE(Duel::IsPlayerAffectedByEffect(opponent, EFFECT_CANNOT_ACTIVATE));
    bool locked = false;
    DuelWatcher(attacker, EVENT_ATTACK_ANNOUNCE)
        .SetOperation([seen = &locked](const Call&) {
          *seen =
              static_cast<bool>(Duel::IsPlayerAffectedByEffect(opponent, EFFECT_CANNOT_ACTIVATE));
        })
        .RegisterFor(opponent);
    board.Attack(attacker, mine).Resolve();
    EXPECT_EQ(locked, faceup);
  }
}

// The lock holds for as long as the battle has a face-up Ignister of its controller's, to the
// battle's end though the battle destroyed it, on the side it fought on. Banished and put back
// before damage calculation it is a new card in no battle; taken, it is the opponent's; gone to
// the hand, it is in no battle: then the opponent may act again.
TEST(Ignister, ContinuousLocksForAsLongAsTheBattleNamesTheIgnister) {
  struct Case {
    const char* what;
    int attack;
    void (*befalls)(Card);
    bool locked;
    Player owner = me;
  };
  const Case cases[] = {
      {"wins", 5000, nullptr, true},
      {"destroyed in the battle", 1000, nullptr, true},
      {"the opponent's, taken before the battle and destroyed in it", 1000, nullptr, true,
       opponent},
      {"turned face-down and up", 5000, TurnFaceDownAndUp, true},
      {"banished and returned", 5000, BanishAndReturn, false},
      {"taken", 5000, TakeIt, false},
      {"returned to the hand", 5000, [](Card card) { Duel::SendtoHand(card, REASON_EFFECT); },
       false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.what);
    Board board;
    board.Place(me, LOCATION_SZONE, kContinuous, {.position = POS_FACEUP});
    Card mine =
        board.Place(row.owner, LOCATION_MZONE,
                    {.setcodes = {SET_IGNISTER}, .race = RACE_CYBERSE, .attack = row.attack});
    if (row.owner != me) TakeIt(mine);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    if (row.befalls) {
      Quick(mine, LOCATION_MZONE, EVENT_PRE_DAMAGE_CALCULATE)
          .SetCountLimit(1)
          .SetCost([befalls = row.befalls, mine](const Call& call) {
            if (!call.IsProbe()) befalls(mine);
            return true;
          })
          .SetOperation({})
          .Register();
    }
    std::optional<bool> locked;
    DuelWatcher(theirs, EVENT_DAMAGE_STEP_END)
        .SetOperation([seen = &locked](const Call&) {
          *seen =
              static_cast<bool>(Duel::IsPlayerAffectedByEffect(opponent, EFFECT_CANNOT_ACTIVATE));
        })
        .RegisterFor(opponent);
    Play attack = board.Attack(mine, theirs);
    if (row.befalls) (void)attack.Respond(mine);
    attack.Resolve();
    ASSERT_TRUE(locked.has_value());
    EXPECT_EQ(*locked, row.locked);
    EXPECT_FALSE(Duel::IsPlayerAffectedByEffect(opponent, EFFECT_CANNOT_ACTIVATE));
  }
}

// The monster that destroyed the Ignister cannot answer that in the Damage Step, and the lock is
// gone with the battle.
TEST(Ignister, ContinuousKeepsTheDestroyerFromAnsweringTheBattle) {
  Board board;
  board.Place(me, LOCATION_SZONE, kContinuous, {.position = POS_FACEUP});
  Card mine = board.Place(me, LOCATION_MZONE, kIgnister);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 5000});
  OptionalTrigger(theirs, EVENT_BATTLE_DESTROYING)
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetOperation([](const Call&) {})
      .Register();
  board.Attack(mine, theirs).NeverOffering(theirs).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(Duel::IsPlayerAffectedByEffect(opponent, EFFECT_CANNOT_ACTIVATE));
}

// When an Ignister falls in battle it brings back another Cyberse with exactly 2300 ATK, never the
// one that fell.
TEST(Ignister, ContinuousRevivesA2300CyberseWhenAnIgnisterFallsInBattle) {
  Board board;
  Card continuous = board.Place(me, LOCATION_SZONE, kContinuous, {.position = POS_FACEUP});
  Card fallen = board.Place(me, LOCATION_MZONE,
                            {.setcodes = {SET_IGNISTER}, .race = RACE_CYBERSE, .attack = 2300});
  Card revived = board.Place(me, LOCATION_GRAVE, {.race = RACE_CYBERSE, .attack = 2300});
  board.Place(me, LOCATION_GRAVE, {.race = RACE_CYBERSE, .attack = 2400});
  board.Attack(fallen, board.Place(opponent, LOCATION_MZONE, {.attack = 5000}))
      .Trigger(continuous)
      .Offering({revived})
      .Choose({revived})
      .Resolve();
  EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(fallen.IsLocation(LOCATION_GRAVE));
  // Once per turn.
  board.Place(me, LOCATION_GRAVE, {.race = RACE_CYBERSE, .attack = 2300});
  Card next = board.Place(me, LOCATION_MZONE,
                          {.setcodes = {SET_IGNISTER}, .race = RACE_CYBERSE, .attack = 2300});
  board.Attack(next, board.Place(opponent, LOCATION_MZONE, {.attack = 5000}))
      .NeverOffering(continuous)
      .Resolve();
}

TEST(Ignister, DarkSearcherSummonsItselfBesideAnExtraDeckCyberse) {
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kDarkSearcher);
  EXPECT_FALSE(board.CanActivate(searcher));
  board.Place(me, LOCATION_MZONE, kCyberse);
  EXPECT_FALSE(board.CanActivate(searcher));
  board.Place(me, LOCATION_MZONE,
              {.type = TYPE_EFFECT | TYPE_LINK, .race = RACE_CYBERSE, .level = 1});
  board.Activate(searcher).Resolve();
  EXPECT_TRUE(searcher.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kDarkSearcher)));
}

// The searched card is in the hand before the discard, which may be that card.
TEST(Ignister, DarkSearcherSearchesADarkCyberseThenDiscards) {
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kDarkSearcher);
  Card found = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_DARK, .race = RACE_CYBERSE});
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_LIGHT, .race = RACE_CYBERSE});
  board.Place(me, LOCATION_DECK, kDarkSearcher);
  board.Place(me, LOCATION_HAND, Plain{});
  board.Summon(searcher)
      .Trigger(searcher)
      .Offering({found})
      .Choose({found})
      .Choose({found})
      .Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(board.WasShown(found, opponent));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);

  // Once a turn by name.
  Card second = board.Place(me, LOCATION_HAND, kDarkSearcher);
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_DARK, .race = RACE_CYBERSE});
  board.SummonByEffect(second).NeverOffering(second).Resolve();
}

// The Dark searcher's search is chosen at resolution and declared for no player, its discard for
// its own player: here the cards are the opponent's.
TEST(Ignister, DarkSearchersSearchIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card searcher = board.Place(opponent, LOCATION_HAND, kDarkSearcher);
  Card found =
      board.Place(opponent, LOCATION_DECK, {.attribute = ATTRIBUTE_DARK, .race = RACE_CYBERSE});
  board.Summon(searcher)
      .Trigger(searcher)
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK);
        std::optional<OperationInfo> discard = Duel::GetOperationInfo(1, CATEGORY_HANDES);
        ASSERT_TRUE(discard.has_value());
        EXPECT_EQ(discard->player, opponent);  // the discard is its own player's
        EXPECT_EQ(discard->param, 1);
      })
      .Choose({found})
      .Choose({found})
      .Resolve();
}

}  // namespace
