/*
 * Plays out monsters, named by passcode, that Special Summon themselves from the hand when the
 * field allows it, then checks their other effects. A test builds a fresh Board, places cards from
 * passcodes or Plain descriptions, and scripts a move by chaining answers such as Choose, Trigger
 * or Respond, ending in Resolve. The Card handles from Place stay usable as the cards move, so
 * results are read back from them or from Duel. Negative checks first give the effect all else it
 * needs, so that a refusal has one cause. The Synchro tests share a helper that lays out the
 * materials.
 */
#include "board.h"

namespace {

constexpr Lying kSet = {.position = POS_FACEDOWN};
// A Set monster lies in Defense Position, hence a constant of its own beside the one for Spells.
constexpr Lying kSetMonster = {.position = POS_FACEDOWN_DEFENSE};
const Plain kSpell = {.type = TYPE_SPELL | TYPE_CONTINUOUS};
const Plain kField = {.type = TYPE_SPELL | TYPE_FIELD};

TEST(FreeProcedures, EachNeedsItsStateOfTheFieldAndAZone) {
  struct Laid {
    Player player;
    Location location;
    Plain card = {};
    Lying lying = {};
  };
  // The cards in not_enough are laid together and must still leave the summon illegal; last is the
  // single card that tips the balance.
  struct Case {
    Passcode code;
    bool once_per_turn;
    std::vector<Laid> not_enough;
    Laid last;
  };
  const Plain xyz = {.type = TYPE_XYZ};
  const Plain dragon = {.type = TYPE_SYNCHRO, .race = RACE_DRAGON, .level = 8};
  // The near misses differ from the deciding card in one or two respects: side, face, type, Level
  // or name. In the first row a face-down Xyz of the opponent and a face-up one of mine fail, and
  // the opponent's face-up Xyz succeeds. In the third, one Set card beside a Field Spell fails and
  // a second Set card succeeds. In the last, a Level 3 monster with the summoned card's own name
  // does not count, while another Level 3 monster does.
  const Case cases[] = {
      {15458892,
       false,
       {{opponent, LOCATION_MZONE, xyz, kSetMonster}, {me, LOCATION_MZONE, xyz}},
       {opponent, LOCATION_MZONE, xyz}},
      {21414674,
       false,
       {{opponent, LOCATION_MZONE, {.code = 68535320}},
        {me, LOCATION_MZONE, {.code = 22530212}, kSetMonster}},
       {me, LOCATION_MZONE, {.code = 95929069}}},
      {24326617,
       false,
       {{opponent, LOCATION_FZONE, kField}, {opponent, LOCATION_SZONE, kSpell, kSet}},
       {opponent, LOCATION_SZONE, kSpell, kSet}},
      {15464375,
       true,
       {{me, LOCATION_FZONE, kField}, {me, LOCATION_SZONE, kSpell, kSet}},
       {me, LOCATION_SZONE, kSpell}},
      {21142671,
       true,
       {{me, LOCATION_MZONE, {.type = TYPE_SYNCHRO, .race = RACE_DRAGON, .level = 7}}},
       {opponent, LOCATION_MZONE, dragon}},
      {30227494,
       true,
       {{me, LOCATION_MZONE, {.code = 30227494, .level = 3}}},
       {me, LOCATION_MZONE, {.level = 3}}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.code);
    // A new board for each row keeps cards laid and once-per-turn uses from leaking into the next.
    Board board;
    auto lay = [&](const Laid& l) { board.Place(l.player, l.location, l.card, l.lying); };
    // Both copies are in hand from the start; the second is kept back to probe the limit per turn
    // and the need for a zone.
    Card monster = board.Place(me, LOCATION_HAND, each.code);
    Card copy = board.Place(me, LOCATION_HAND, each.code);
    for (const Laid& laid : each.not_enough) lay(laid);
    EXPECT_FALSE(board.CanSpecialSummon(monster));
    lay(each.last);
    board.SpecialSummon(monster).Resolve();
    EXPECT_TRUE(monster.IsOnField());
    // The last row's monster arrives in Defense Position, the others in Attack Position.
    EXPECT_EQ(monster.IsDefensePos(), each.code == 30227494);
    // The cards that allowed the first summon are still there, so a refusal here comes from the
    // limit per turn.
    EXPECT_EQ(board.CanSpecialSummon(copy), !each.once_per_turn);
    // Takes exactly the zones still free: in the first row my Xyz and the summoned monster hold
    // two of five, so three are filled. Without this step the rows with no limit would still allow
    // the copy.
    board.Fill(me, LOCATION_MZONE, Duel::GetLocationCount(me, LOCATION_MZONE));
    EXPECT_FALSE(board.CanSpecialSummon(copy));
  }
}

TEST(FreeProcedures, OnlyASummonFromTheHandReturnsASpell) {
  for (Location from : {LOCATION_HAND, LOCATION_GRAVE}) {
    Board board;
    Card spell = board.Place(opponent, LOCATION_SZONE, kSpell, kSet);
    // Brought out by another effect rather than by its own procedure, so the field condition plays
    // no part and the place it comes from is the one difference between the two rounds.
    board.SummonByEffect(board.Place(me, from, 15458892)).Resolve();
    EXPECT_EQ(spell.IsLocation(LOCATION_HAND), from == LOCATION_HAND);
  }
}

TEST(FreeProcedures, TheUniqueMonsterAnswersASharedAttributeAndNegatesForATurn) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 17573739);
  Card copy = board.Place(me, LOCATION_HAND, 17573739);
  // This monster names no attribute and so has the default one, which matters for the pair
  // completed below.
  Card victim = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE});
  // It has the same default attribute as the victim, but face-down it makes no pair.
  board.Place(opponent, LOCATION_MZONE, {}, kSetMonster);
  EXPECT_FALSE(board.CanSpecialSummon(monster));
  // The second face-up monster with the default attribute completes the pair.
  board.Place(opponent, LOCATION_MZONE);
  board.SpecialSummon(monster).Resolve();
  // The pair is still on the field, so it is the copy already there that bars this one.
  EXPECT_FALSE(board.CanSpecialSummon(copy));
  board.Activate(monster).Choose(victim).Resolve();
  EXPECT_TRUE(victim.IsDisabled());
  EXPECT_FALSE(board.CanActivate(monster));  // once per turn
  board.EndTurn().Resolve();
  EXPECT_FALSE(victim.IsDisabled());
}

TEST(FreeProcedures, ATargetTurnedFacedownIsNotNegated) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 17573739);
  Card victim = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  // The target is legal when chosen and turns face-down before the effect resolves, so the effect
  // has to look at it again.
  board.Activate(monster)
      .Choose(victim)
      .Meanwhile([&] { Duel::ChangePosition(victim, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned face-up again, it would show a negation that had been applied while it was face-down.
  board.ChangePosition(opponent, victim, POS_FACEUP_ATTACK).Resolve();
  EXPECT_FALSE(victim.IsDisabled());
}

TEST(FreeProcedures, TheOpponentsUniqueMonsterKeepsOursAway) {
  for (bool theirs : {false, true}) {
    Board board;
    Card monster = board.Place(me, LOCATION_HAND, 17573739);
    // Two identical monsters share an attribute, so the summon is legal until the opponent's own
    // copy joins them.
    board.Fill(opponent, LOCATION_MZONE, 2);
    if (theirs) board.Place(opponent, LOCATION_MZONE, 17573739);
    EXPECT_EQ(board.CanSpecialSummon(monster), !theirs);
  }
}

TEST(FreeProcedures, TheLoneMonsterSurvivesOneOpposingEffect) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 20011655);
  // Even a face-down monster of mine means that the summoned one would not be alone.
  Card set = board.Place(me, LOCATION_MZONE, {}, kSetMonster);
  EXPECT_FALSE(board.CanSpecialSummon(monster));
  board.Destroy(opponent, set).Resolve();
  board.SpecialSummon(monster).Resolve();
  // The first destruction by the opponent is survived; the second, further down, is not.
  board.Destroy(opponent, monster).Resolve();
  EXPECT_TRUE(monster.IsOnField());
  Card copy = board.Place(me, LOCATION_MZONE, 20011655);
  board.Destroy(opponent, monster).Resolve();
  // By now the first monster is gone and the copy stands alone with its protection unused, so its
  // loss shows that my own effect is not resisted.
  board.Destroy(me, copy).Resolve();
  EXPECT_FALSE(monster.IsOnField() || copy.IsOnField());
}

TEST(FreeProcedures, EquipSpellsCanTargetNoOtherMonster) {
  Board board;
  Card lure = board.Place(opponent, LOCATION_MZONE, 20011655);
  Card set = board.Place(me, LOCATION_MZONE, {}, kSetMonster);
  Card buried = board.Place(me, LOCATION_GRAVE);
  Card banished = board.Place(me, LOCATION_REMOVED);
  Card hidden = board.Place(me, LOCATION_REMOVED, {}, {.position = POS_FACEDOWN});
  // Builds a Spell that targets any monster on the field, in the Graveyard or banished, on either
  // side. The two Spells made with it differ in type alone, so a difference in what they are
  // offered comes from the lure.
  auto place_spell = [&](CardType type) {
    Card spell = board.Place(me, LOCATION_HAND, {.type = type});
    Activation(spell)
        .SetProperty(EFFECT_FLAG_CARD_TARGET)
        .SetTarget([](const Call& call) {
          Query monsters =
              Both(LOCATION_MZONE | LOCATION_GRAVE | LOCATION_REMOVED).Where(&Card::IsMonster);
          return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET, monsters);
        })
        .Register();
    return spell;
  };
  // The Set, buried and face-up banished monsters drop out. The one banished face-down stays on
  // offer beside the lure.
  board.Activate(place_spell(TYPE_SPELL | TYPE_EQUIP))
      .Offering({lure, hidden})
      .Choose(lure)
      .Resolve();
  // The same effect on a Spell that is no Equip Spell is offered all five, which proves that they
  // were legal targets to begin with.
  board.Activate(place_spell(TYPE_SPELL))
      .Offering({lure, set, buried, banished, hidden})
      .Choose(set)
      .Resolve();
}

TEST(FreeProcedures, FaceupSpellsGiveStatisticsAndPayForTheSend) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 15464375);
  Card small = board.Place(me, LOCATION_DECK);
  // A wrong candidate: the default monster is Level 4, and that one has to be sent.
  board.Place(me, LOCATION_DECK, {.level = 5});
  board.Place(me, LOCATION_FZONE, kField);
  board.Place(me, LOCATION_SZONE, kSpell);
  board.Place(me, LOCATION_SZONE, kSpell, kSet);
  board.Place(opponent, LOCATION_SZONE, kSpell);
  // Three face-up Spells count, my Field Spell, my Continuous Spell and the opponent's, at 600
  // each: 3 x 600 = 1800. The Set one adds nothing.
  EXPECT_EQ(monster.GetAttack() - monster.GetBaseAttack(), 1800);
  // One face-up Continuous Spell of mine does not cover the cost, and the Field Spell does not
  // make up the second.
  EXPECT_FALSE(board.CanActivate(monster));
  board.Place(me, LOCATION_SZONE, kSpell);
  board.Activate(monster).Resolve();
  EXPECT_TRUE(small.IsLocation(LOCATION_GRAVE));
  // Four Spells were face-up before the activation and two paid for it, so 2 x 600 = 1200 is left.
  EXPECT_EQ(monster.GetDefense() - monster.GetBaseDefense(), 1200);
  // Restores the cost, and the next line a monster to send, so that the limit per turn alone can
  // refuse.
  board.Fill(me, LOCATION_SZONE, 2, kSpell, {.position = POS_FACEUP});
  board.Place(me, LOCATION_DECK);
  EXPECT_FALSE(board.CanActivate(monster));  // once per turn
}

TEST(FreeProcedures, TheOutnumberedMonsterAttacksDirectly) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 18861006);
  EXPECT_FALSE(board.CanSpecialSummon(monster));
  // One monster against none is enough, and face-down ones count.
  board.Place(opponent, LOCATION_MZONE, {}, kSetMonster);
  board.SpecialSummon(monster).Resolve();
  Card copy = board.Place(me, LOCATION_HAND, 18861006);
  // Three against one still outnumbers me, so the copy is not refused for the count.
  board.Fill(opponent, LOCATION_MZONE, 2, {}, kSetMonster);
  EXPECT_FALSE(board.CanSpecialSummon(copy));
  // No target is named although the opponent has three monsters; the whole attack comes off the
  // 8000 life points.
  board.Attack(monster).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - monster.GetAttack());
}

TEST(FreeProcedures, ItsDamageGrowsWithTheChainAndGuardsItForThatChain) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 18861006);
  Card in_grave = board.Place(opponent, LOCATION_GRAVE);
  Quick(in_grave, LOCATION_GRAVE).Register();
  // An effect used from the Graveyard alone gives the monster nothing to answer.
  board.Activate(in_grave).NeverOffering(monster).Resolve();

  Card enemy = board.PlaceQuick(opponent, TYPE_MONSTER, action::DestroyAll(Theirs(LOCATION_MZONE)));
  // The chain resolves backwards: the monster is link 3, so its guard stands before the
  // destruction at link 2 happens.
  board.Activate(in_grave).Respond(enemy).Respond(monster).Resolve();
  // 300 for each of the three links makes 900, and 8000 - 900 = 7100.
  EXPECT_EQ(Duel::GetLP(opponent), 7100);
  EXPECT_TRUE(monster.IsOnField());
  // A new chain, in which the monster gets no answer: the earlier guard no longer holds and the
  // same destruction now succeeds.
  board.Activate(enemy).NeverOffering(monster).Resolve();
  EXPECT_FALSE(monster.IsOnField());
}

// The guard ends with the chain, so a monster turned face-down before its damage resolves is
// guarded all the same.
TEST(FreeProcedures, ItsDamageGuardsItTurnedFaceDownForThatChain) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 18861006);
  Card in_grave = board.Place(opponent, LOCATION_GRAVE);
  Quick(in_grave, LOCATION_GRAVE).Register();
  Card enemy = board.PlaceQuick(opponent, TYPE_MONSTER, action::DestroyAll(Theirs(LOCATION_MZONE)));
  board.Activate(in_grave)
      .Respond(enemy)
      .Respond(monster)
      .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // The full 900 for three links is dealt although its source lies face-down by then.
  EXPECT_EQ(Duel::GetLP(opponent), 7100);
  EXPECT_TRUE(monster.IsOnField() && monster.IsFacedown());
}

// Lays a default Level 4 monster beside the tuner and a Synchro monster whose Level is the sum of
// both: a Level 3 tuner gives Level 7. The callers choose their whole Monster Zone as material, so
// the tuner must be the only monster there beforehand.
Card PlaceSynchroFor(Board& board, Card tuner) {
  Player player = tuner.GetControler();
  board.Place(player, LOCATION_MZONE);
  Card synchro =
      board.Place(player, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .level = tuner.GetLevel() + 4});
  // A monster made from a Plain has no summoning procedure until this gives it one.
  Synchro::AddProcedure(synchro);
  return synchro;
}

TEST(FreeProcedures, OnlyASynchroOfSeveralTunersBringsOutAFiend) {
  for (bool several : {true, false}) {
    Board board;
    Card tuner = board.Place(me, LOCATION_MZONE, 21142671);
    Card synchro = PlaceSynchroFor(board, tuner);
    Card fiend = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_FIRE, .race = RACE_FIEND});
    // The materials are the same in both rounds; this mark alone makes the Synchro count as one of
    // several tuners.
    if (several) board.Affect(synchro, EFFECT_MULTIPLE_TUNERS);
    board.Fill(opponent, LOCATION_MZONE, 5);  // only its own player's room counts
    Play play = board.SpecialSummon(synchro).Choose(Duel::GetFieldGroup(me, LOCATION_MZONE));
    (several ? play.Trigger(tuner) : play.NeverOffering(tuner)).Resolve();
    EXPECT_EQ(fiend.IsOnField() && fiend.IsPosition(POS_FACEUP_DEFENSE), several);
  }
}

// The Synchro monster is read as its summon left it: banished by a cost once the trigger is on its
// way, banished and put back, or taken, it leaves the Fiend to come all the same.
TEST(FreeProcedures, TheFiendComesWhateverBecomesOfTheSynchroAfterItsSummon) {
  enum { kBanishedByACost, kPutBack, kTaken };
  for (int way : {kBanishedByACost, kPutBack, kTaken}) {
    SCOPED_TRACE(way);
    Board board;
    Card tuner = board.Place(me, LOCATION_MZONE, 21142671);
    Card synchro = PlaceSynchroFor(board, tuner);
    Card fiend = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_FIRE, .race = RACE_FIEND});
    board.Affect(synchro, EFFECT_MULTIPLE_TUNERS);
    // Has to be in place before the summon, since the cost is paid in answer to it. The other two
    // ways strike later, between activation and resolution.
    if (way == kBanishedByACost) board.BanishesItselfOn(synchro, EVENT_SPSUMMON_SUCCESS, true);
    Play play =
        board.SpecialSummon(synchro).Choose(Duel::GetFieldGroup(me, LOCATION_MZONE)).Trigger(tuner);
    // Both arms yield the same Play, so the reference does not outlive a temporary.
    Play& answered = way == kBanishedByACost ? play : play.Meanwhile([synchro, way] {
      Undergo(synchro, way == kTaken ? Disturbance::kTaken : Disturbance::kPutBack);
    });
    answered.Resolve();
    EXPECT_EQ(synchro.IsLocation(LOCATION_REMOVED), way == kBanishedByACost);
    EXPECT_TRUE(fiend.IsOnField() && fiend.IsControler(me) && fiend.IsPosition(POS_FACEUP_DEFENSE));
  }
}

TEST(FreeProcedures, TheFiendFromTheDeckIsDeclaredForNoPlayer) {
  // The opponent is the one summoning, so that a declaration made for the user would differ from
  // one for PLAYER_0.
  Board board({.turn_player = opponent});
  Card tuner = board.Place(opponent, LOCATION_MZONE, 21142671);
  Card synchro = PlaceSynchroFor(board, tuner);
  board.Place(opponent, LOCATION_DECK, {.attribute = ATTRIBUTE_FIRE, .race = RACE_FIEND});
  board.Affect(synchro, EFFECT_MULTIPLE_TUNERS);
  board.SpecialSummon(synchro)
      .Choose(Duel::GetFieldGroup(opponent, LOCATION_MZONE))
      .Trigger(tuner)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
}

TEST(FreeProcedures, OnlyASynchroMonsterGainsFromTheTuner) {
  Board board;
  Card synchro = PlaceSynchroFor(board, board.Place(me, LOCATION_MZONE, 30227494));
  board.SpecialSummon(synchro).Choose(Duel::GetFieldGroup(me, LOCATION_MZONE)).Resolve();
  // The first tuner went to the Graveyard as material, so the tribute needs another.
  Card tuner = board.Place(me, LOCATION_MZONE, 30227494);
  // Level 5 calls for one tribute, which puts the tuner to use for a monster that is no Synchro.
  Card tributed_for = board.Place(me, LOCATION_HAND, {.level = 5});
  board.Summon(tributed_for).Choose(tuner).Resolve();
  board.EndTurn().Resolve();
  // Both monsters start from the default 1000. The Synchro has gained 600 and keeps it after the
  // turn ends.
  EXPECT_EQ(synchro.GetAttack(), 1600);
  EXPECT_EQ(tributed_for.GetAttack(), 1000);
}

}  // namespace
