/*
 * Tests four Fusion Monsters that banish their materials and discard to destroy cards, and two
 * spells that move Union monsters between the Monster Zone and an equipped state. The Fusion tests
 * surround the right cards with near misses. The spell tests build the equipped state by hand or
 * through a Union procedure, then activate the spell, sometimes changing the field before it
 * resolves.
 */
#include "board.h"

namespace {

constexpr BoardOptions kGoat = {.mode = DUEL_MODE_GOAT};
constexpr Passcode kHead = 62651957, kBody = 65622692, kTail = 64500000;
constexpr Passcode kSpellBreaker = 504700007, kSetBreaker = 504700045, kTrapBreaker = 504700177,
                   kAllBreaker = 504700161, kRegroup = 504700012, kShift = 504700048;
// Flag code that makes kRegroup and kShift accept an equipped Union monster that is not in Union
// state.
constexpr Passcode kUnionTaker = 11743119;

// It has the type but no Union procedure; a test whose monster must equip itself adds one with
// aux::AddUnionProcedure.
constexpr Plain kUnion = {
    .type = TYPE_EFFECT | TYPE_UNION, .attribute = ATTRIBUTE_LIGHT, .race = RACE_MACHINE};

Card PlaceNamed(Board& board, Player player, Location place, Passcode name) {
  Plain monster = kUnion;
  monster.alias = name;
  return board.Place(player, place, monster);
}

// A Union monster of the player's in the Spell & Trap Zone, equipped to the monster in Union state.
Card EquipUnion(Board& board, Player player, Card monster) {
  Card unit = board.Place(player, LOCATION_SZONE, kUnion, {.position = POS_FACEUP});
  board.Equip(unit, monster);
  // Equipping alone does not bring about Union state, and kShift turns down a monster that is
  // merely equipped.
  aux::SetUnionState(unit);
  return unit;
}

TEST(GoatUnionDragons, EachBanishesItsMaterialsFromTheMonsterZoneOnly) {
  struct Case {
    Passcode fusion;
    std::vector<Passcode> materials;
  };
  const Case cases[] = {{kSpellBreaker, {kHead, kBody}},
                        {kSetBreaker, {kBody, kTail}},
                        {kTrapBreaker, {kHead, kTail}},
                        {kAllBreaker, {kHead, kBody, kTail}}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.fusion);
    Board board(kGoat);
    Card fusion = board.Place(me, LOCATION_EXTRA, row.fusion);
    Card carrier = board.Place(me, LOCATION_MZONE);
    Group materials;
    for (Passcode name : row.materials) {
      // Each material is first laid out where it must not count: in the hand, on the opponent's
      // field and as an equip card. The check comes before the proper copy is placed, so on the
      // last pass only this one material is missing.
      PlaceNamed(board, me, LOCATION_HAND, name);
      PlaceNamed(board, opponent, LOCATION_MZONE, name);
      Card equipped = PlaceNamed(board, me, LOCATION_SZONE, name);
      board.Equip(equipped, carrier);
      EXPECT_FALSE(board.CanSpecialSummon(fusion));
      materials.AddCard(PlaceNamed(board, me, LOCATION_MZONE, name));
    }
    board.SpecialSummon(fusion).Choose(materials).Resolve();
    EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(Duel::GetFieldGroup(me, LOCATION_REMOVED).Equal(materials));
    for (Card material : materials) EXPECT_TRUE(material.IsFaceup());
    board.Destroy(opponent, fusion).Resolve();
    // Even with the revive limit ignored, an effect cannot bring the Fusion back, from the
    // Graveyard here or from the banished cards below.
    board.SummonByEffect(fusion, {.ignore_revive_limit = true}).Resolve();
    EXPECT_TRUE(fusion.IsLocation(LOCATION_GRAVE));
    board.Banish(me, fusion).Resolve();
    board.SummonByEffect(fusion, {.ignore_revive_limit = true}).Resolve();
    EXPECT_TRUE(fusion.IsLocation(LOCATION_REMOVED));
  }
}

TEST(GoatUnionDragons, EachDiscardsToDestroyOnlyItsKindOfCardAgainAndAgain) {
  struct Case {
    Passcode fusion;
    Location place;
    Position position;
    CardType type;
    bool targetable;
  };
  // kSpellBreaker takes face-up cards of the Spell & Trap Zone, kTrapBreaker the face-down ones
  // there, kSetBreaker face-down monsters, and kAllBreaker all of these and face-up monsters too.
  // The false rows change either the facing or the zone.
  const Case cases[] = {
      {kSpellBreaker, LOCATION_SZONE, POS_FACEUP, TYPE_TRAP | TYPE_CONTINUOUS, true},
      {kSpellBreaker, LOCATION_SZONE, POS_FACEDOWN, TYPE_TRAP, false},
      {kSpellBreaker, LOCATION_MZONE, POS_FACEUP_ATTACK, TYPE_NONE, false},
      {kSetBreaker, LOCATION_MZONE, POS_FACEDOWN_DEFENSE, TYPE_NONE, true},
      {kSetBreaker, LOCATION_MZONE, POS_FACEUP_DEFENSE, TYPE_NONE, false},
      {kSetBreaker, LOCATION_SZONE, POS_FACEDOWN, TYPE_TRAP, false},
      {kTrapBreaker, LOCATION_SZONE, POS_FACEDOWN, TYPE_TRAP, true},
      {kTrapBreaker, LOCATION_SZONE, POS_FACEUP, TYPE_TRAP | TYPE_CONTINUOUS, false},
      {kTrapBreaker, LOCATION_MZONE, POS_FACEDOWN_DEFENSE, TYPE_NONE, false},
      {kAllBreaker, LOCATION_SZONE, POS_FACEDOWN, TYPE_TRAP, true},
      {kAllBreaker, LOCATION_SZONE, POS_FACEUP, TYPE_TRAP | TYPE_CONTINUOUS, true},
      {kAllBreaker, LOCATION_MZONE, POS_FACEDOWN_DEFENSE, TYPE_NONE, true},
      {kAllBreaker, LOCATION_MZONE, POS_FACEUP_ATTACK, TYPE_NONE, true},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message() << row.fusion << " " << row.place << " " << row.position);
    Board board(kGoat);
    Card fusion = board.Place(me, LOCATION_MZONE, row.fusion);
    Card first = board.Place(opponent, row.place, {.type = row.type}, {.position = row.position});
    Card second = board.Place(opponent, row.place, {.type = row.type}, {.position = row.position});
    board.Place(me, row.place, {.type = row.type}, {.position = row.position});  // mine
    // The targets are already in place, so only the empty hand can be the reason.
    EXPECT_FALSE(board.CanActivate(fusion)) << "nothing to discard";
    Group hand = board.Fill(me, LOCATION_HAND, 2);
    EXPECT_EQ(board.CanActivate(fusion), row.targetable);
    if (!row.targetable) continue;
    board.Activate(fusion).Choose(hand[0]).Choose(first).Resolve();
    EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE) && hand[0].IsLocation(LOCATION_GRAVE));
    // No turn passes in between, so the effect is not limited to one use a turn. A single card is
    // left to discard, and only the target is named.
    board.Activate(fusion).Choose(second).Resolve();
    EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE) && hand[1].IsLocation(LOCATION_GRAVE));
  }
}

TEST(GoatUnionDragons, ATargetThatChangedItsFaceIsSpared) {
  struct Case {
    Passcode fusion;
    Position before, after;
  };
  for (auto [fusion, before, after] : {Case{kSetBreaker, POS_FACEDOWN_DEFENSE, POS_FACEUP_DEFENSE},
                                       {kSpellBreaker, POS_FACEUP, POS_FACEDOWN}}) {
    SCOPED_TRACE(fusion);
    Board board(kGoat);
    Card breaker = board.Place(me, LOCATION_MZONE, fusion);
    board.Place(me, LOCATION_HAND);
    Location place = fusion == kSetBreaker ? LOCATION_MZONE : LOCATION_SZONE;
    CardType type = fusion == kSetBreaker ? TYPE_NONE : TYPE_TRAP | TYPE_CONTINUOUS;
    Card target = board.Place(opponent, place, {.type = type}, {.position = before});
    // Each target is legal when chosen and turns over before the effect resolves; the facing is
    // checked again then, and the card survives.
    board.Activate(breaker)
        .Meanwhile([target, after] { Duel::ChangePosition(target, after); })
        .Resolve();
    EXPECT_TRUE(target.IsOnField());
  }
}

TEST(GoatUnionDragons, TheRegroupSummonsEveryUnionOfAMonsterThatBattledAndLetsItAttackAgain) {
  Board board(kGoat);
  Card monster = board.Place(me, LOCATION_MZONE, {.attack = 2000});
  Card idle = board.Place(me, LOCATION_MZONE);
  // This monster has a Union too but takes no part in battle, so Offering() below must find only
  // the other one.
  EquipUnion(board, me, idle);
  Card first = EquipUnion(board, me, monster), second = EquipUnion(board, me, monster);
  Card spell = board.Place(me, LOCATION_SZONE, kRegroup);
  EXPECT_FALSE(board.CanActivate(spell)) << "outside the Battle Phase";
  // The attack moves the turn into the Battle Phase and uses up the monster's own attack, so being
  // able to attack afterwards is owed to the spell.
  board.Attack(monster, board.Place(opponent, LOCATION_MZONE, {.attack = 0})).Resolve();
  board.Activate(spell).Offering({monster}).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE) && second.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(first.IsControler(me) && second.IsControler(me));
  EXPECT_TRUE(board.CanAttack(monster));
  board.Attack(monster).Resolve();
  EXPECT_FALSE(board.CanAttack(monster));
}

TEST(GoatUnionDragons, TheRegroupTakesAMarkedUnionAndTheOpponentsMonster) {
  Board board(kGoat);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card marked = board.Place(me, LOCATION_SZONE, kUnion, {.position = POS_FACEUP});
  board.Equip(marked, theirs);
  marked.RegisterFlagEffect(kUnionTaker, RESET_EVENT | RESETS_STANDARD);
  Card spell = board.Place(me, LOCATION_SZONE, kRegroup);
  // Being attacked is enough to have battled; the opponent's monster makes no attack here.
  board.Attack(board.Place(me, LOCATION_MZONE, {.attack = 0}), theirs).Resolve();
  board.Activate(spell).Choose(theirs).Resolve();
  EXPECT_TRUE(marked.IsLocation(LOCATION_MZONE));
  // The Union monster was placed on my side, yet it is summoned to the side of the monster it was
  // equipped to.
  EXPECT_TRUE(marked.IsControler(opponent)) << "on the field of the targeted monster's owner";
  EXPECT_EQ(theirs.GetAttackAnnouncedCount(), 0);
}

TEST(GoatUnionDragons, TheRegroupGivesNoAttackWhenNothingIsSummoned) {
  Board board(kGoat);
  Card monster = board.Place(me, LOCATION_MZONE, {.attack = 2000});
  Card unit = EquipUnion(board, me, monster);
  Card spell = board.Place(me, LOCATION_SZONE, kRegroup);
  board.Attack(monster, board.Place(opponent, LOCATION_MZONE, {.attack = 0})).Resolve();
  // With the Union monster in the Graveyard the spell has nothing to summon, and the further
  // attack depends on a summon.
  board.Activate(spell).Meanwhile([unit] { Duel::SendtoGrave(unit, REASON_EFFECT); }).Resolve();
  EXPECT_FALSE(board.CanAttack(monster));
}

TEST(GoatUnionDragons, TheShiftEquipsOrSummonsAsChosen) {
  Board board(kGoat);
  Card unit = board.Place(me, LOCATION_MZONE, kUnion);
  aux::AddUnionProcedure(unit, [](Card c) { return c.IsRace(RACE_WARRIOR); });
  Card warrior = board.Place(me, LOCATION_MZONE);
  board.Place(me, LOCATION_MZONE, {.race = RACE_FISH});
  Card spell = board.Place(me, LOCATION_HAND, kShift);
  board.Activate(spell).Option(aux::Stringid(kShift, 1)).Choose(unit).Offering({warrior}).Resolve();
  EXPECT_EQ(unit.GetEquipTarget(), warrior);
  EXPECT_TRUE(unit.IsHasEffect(EFFECT_UNION_STATUS));
  Card second = board.Place(me, LOCATION_HAND, kShift);
  // String 1 was the equip, string 2 is the summon. This half relies on the first having left the
  // monster in Union state, and it comes back in face-up Attack Position.
  board.Activate(second).Option(aux::Stringid(kShift, 2)).Resolve();
  EXPECT_TRUE(unit.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(unit.IsPosition(POS_FACEUP_ATTACK));
}

TEST(GoatUnionDragons, TheShiftOffersTheOnlyModeAlone) {
  Board board(kGoat);
  Card monster = board.Place(me, LOCATION_MZONE);
  Card marked = board.Place(me, LOCATION_SZONE, kUnion, {.position = POS_FACEUP});
  board.Equip(marked, monster);
  Card spell = board.Place(me, LOCATION_HAND, kShift);
  EXPECT_FALSE(board.CanActivate(spell)) << "neither in Union state nor marked";
  // The lock is on before the mark, so the second refusal can only come from the lock. With it
  // lifted the summon is the one mode left, as no Union monster stands in the Monster Zone to be
  // equipped.
  Effect lock = board.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON);
  marked.RegisterFlagEffect(kUnionTaker, RESET_EVENT | RESETS_STANDARD);
  EXPECT_FALSE(board.CanActivate(spell)) << "the player may not summon it";
  lock.Reset();
  board.Activate(spell).Option(aux::Stringid(kShift, 2)).Resolve();
  EXPECT_TRUE(marked.IsLocation(LOCATION_MZONE) && marked.IsPosition(POS_FACEUP_ATTACK));
}

TEST(GoatUnionDragons, TheShiftLeavesBothMonstersWhenTheEquipCannotBeMade) {
  Board board(kGoat);
  Card unit = board.Place(me, LOCATION_MZONE, kUnion);
  aux::AddUnionProcedure(unit, [](Card c) { return c.IsRace(RACE_WARRIOR); });
  Card warrior = board.Place(me, LOCATION_MZONE);
  // The warrior is a fit bearer at activation and face-down at resolution; the equip is then given
  // up and the Union monster stays where it is.
  board.Activate(board.Place(me, LOCATION_HAND, kShift))
      .Meanwhile([warrior] { Duel::ChangePosition(warrior, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(unit.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(unit.GetEquipTarget());
}

TEST(GoatUnionDragons, TheShiftFromTheHandNeedsAZoneBesidesItsOwnToEquip) {
  Board board(kGoat);
  Card unit = board.Place(me, LOCATION_MZONE, kUnion);
  aux::AddUnionProcedure(unit, [](Card c) { return c.IsRace(RACE_WARRIOR); });
  board.Place(me, LOCATION_MZONE);
  // Three filled zones and the set spell make four of five. The set copy already has its zone and
  // leaves the fifth to the Union monster; a copy from the hand would take that fifth zone itself.
  board.Fill(me, LOCATION_SZONE, 3, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card set = board.Place(me, LOCATION_SZONE, kShift);
  EXPECT_TRUE(board.CanActivate(set)) << "one zone is left for the Union monster";
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kShift)));
}

}  // namespace
