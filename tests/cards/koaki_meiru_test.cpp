#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kCore = 36623431;
constexpr Passcode kToken = 176393, kGuardian = 176392, kBreaker = 10060427, kSweeper = 12216615,
                   kWarden = 12435193, kDrawer = 13997673, kNegator = 14309486, kAvenger = 18517177,
                   kTrapRevealer = 19642889, kEquip = 20457551;

const Plain kKoaki = {.setcodes = {SET_KOAKI_MEIRU}};

struct Upkeep {
  Passcode code;
  Plain revealable;
  Plain near_miss;
};

const Upkeep kUpkeeps[] = {
    {kBreaker, {.race = RACE_WARRIOR}, {.race = RACE_ROCK}},
    {kWarden, {.race = RACE_DRAGON}, {.race = RACE_WARRIOR}},
    {kNegator, {.race = RACE_ROCK}, {.race = RACE_DRAGON}},
    {kTrapRevealer, {.type = TYPE_TRAP}, {.type = TYPE_TRAP | TYPE_CONTINUOUS}},
};

// With a core and a fitting card in hand all three choices are offered; each does what it says.
TEST(KoakiMeiru, TheUpkeepSendsACoreRevealsACardOrDestroys) {
  for (const Upkeep& upkeep : kUpkeeps) {
    SCOPED_TRACE(upkeep.code);
    for (int choice = 0; choice < 3; ++choice) {
      Board board;
      Card monster = board.Place(me, LOCATION_MZONE, upkeep.code);
      Card core = board.Place(me, LOCATION_HAND, kCore);
      Card shown = board.Place(me, LOCATION_HAND, upkeep.revealable);
      board.EndTurn().Option(aux::Stringid(upkeep.code, choice)).Resolve();
      EXPECT_EQ(monster.IsOnField(), choice != 2);
      EXPECT_EQ(core.IsLocation(LOCATION_GRAVE), choice == 0);
      EXPECT_EQ(board.WasShown(shown, opponent), choice == 1);
    }
  }
}

// A card that misses the filter, or that is already public, cannot be revealed; with nothing to
// spend the monster is destroyed.
TEST(KoakiMeiru, TheUpkeepDestroysWithNothingToSpend) {
  for (const Upkeep& upkeep : kUpkeeps) {
    SCOPED_TRACE(upkeep.code);
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, upkeep.code);
    board.Place(me, LOCATION_HAND, upkeep.near_miss);
    Card revealed = board.Place(me, LOCATION_HAND, upkeep.revealable);
    board.Affect(revealed, EFFECT_PUBLIC);
    board.EndTurn().Resolve();
    EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
  }
}

// It runs in its controller's End Phase, not the opponent's, and once.
TEST(KoakiMeiru, TheUpkeepRunsOnlyInItsControllersEndPhase) {
  Board board({.turn_player = opponent});
  Card monster = board.Place(me, LOCATION_MZONE, kWarden);
  board.EndTurn().Resolve();
  EXPECT_TRUE(monster.IsOnField());
  board.Place(me, LOCATION_HAND, kCore);
  board.EndTurn().Option(aux::Stringid(kWarden, 0)).Resolve();
  EXPECT_TRUE(monster.IsOnField());
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);  // the draw
}

// The upkeep's destruction falls in the End Phase, so the equip card may take its place.
TEST(KoakiMeiru, TheEquipTakesTheUpkeepsDestructionInTheEndPhase) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, kNegator);
  Card equip = board.Place(me, LOCATION_SZONE, kEquip, {.position = POS_FACEUP});
  board.Equip(equip, monster);
  board.EndTurn().Yes().Resolve();
  EXPECT_TRUE(monster.IsOnField());
  EXPECT_TRUE(equip.IsLocation(LOCATION_GRAVE));

  Board outside;
  Card other = outside.Place(me, LOCATION_MZONE, kNegator);
  Card kept = outside.Place(me, LOCATION_SZONE, kEquip, {.position = POS_FACEUP});
  outside.Equip(kept, other);
  outside.Destroy(opponent, other).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
}

// In damage calculation the monster it battles loses 100 ATK per Level of the equipped monster.
TEST(KoakiMeiru, TheEquipWeakensTheBattleOpponentDuringDamageCalculation) {
  Board board({.turn_player = opponent});
  Card monster = board.Place(me, LOCATION_MZONE, kKoaki, {.position = POS_FACEUP_DEFENSE});
  board.Equip(board.Place(me, LOCATION_SZONE, kEquip, {.position = POS_FACEUP}), monster);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1300});
  Card bystander = board.Place(opponent, LOCATION_MZONE, {.attack = 1300});
  EXPECT_EQ(attacker.GetAttack(), 1300);
  board.Attack(attacker, monster).Resolve();
  EXPECT_TRUE(monster.IsOnField());  // 900 against 1000 DEF
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 100);
  EXPECT_EQ(attacker.GetAttack(), 1300);
  EXPECT_EQ(bystander.GetAttack(), 1300);
}

// The attacker banished and returned at the start of damage calculation is a new card out of the
// battle, though the battle still names it: it keeps its ATK through that damage calculation.
TEST(KoakiMeiru, TheEquipLeavesAnAttackerThatLeftTheBattle) {
  for (bool left : {false, true}) {
    SCOPED_TRACE(left ? "banished and returned" : "staying");
    Board board({.turn_player = opponent});
    Card monster = board.Place(me, LOCATION_MZONE, kKoaki, {.position = POS_FACEUP_DEFENSE});
    board.Equip(board.Place(me, LOCATION_SZONE, kEquip, {.position = POS_FACEUP}), monster);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1300});
    Card holder = board.Place(opponent, LOCATION_MZONE);
    BanishesAndReturnsBeforeDamageCalculation(holder, left ? attacker : holder);
    int attack = -1;
    DuelWatcher(board.Place(opponent, LOCATION_SZONE), EVENT_CHAIN_SOLVED)
        .SetOperation([&attack, attacker](const Call&) { attack = attacker.GetAttack(); })
        .RegisterFor(opponent);
    board.Attack(attacker, monster).Respond(holder).Resolve();
    EXPECT_EQ(attack, left ? 1300 : 900);
  }
}

// It weakens only the opponent's monsters of its controller: with the equipped monster taken, the
// monster of mine that it battles keeps its ATK.
TEST(KoakiMeiru, TheEquipWeakensOnlyItsControllersOpponents) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, kKoaki);
  board.Equip(board.Place(me, LOCATION_SZONE, kEquip, {.position = POS_FACEUP}), monster);
  Duel::GetControl(monster, opponent);
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 1300});
  board.Attack(mine, monster).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 300);
}

// In the End Phase it is destroyed in place of face-up Koa'ki Meiru monsters, as the upkeep
// destroys one; at another time it is not asked.
TEST(KoakiMeiru, TheGuardianIsDestroyedInPlaceOfOthersInTheEndPhase) {
  Board board;
  Card guardian = board.Place(me, LOCATION_MZONE, kGuardian);
  Card mine = board.Place(me, LOCATION_MZONE, kWarden);
  board.EndTurn().Yes().Resolve();
  EXPECT_TRUE(mine.IsOnField());
  EXPECT_TRUE(guardian.IsLocation(LOCATION_GRAVE));

  Board outside;
  Card other = outside.Place(me, LOCATION_MZONE, kGuardian);
  Card koaki = outside.Place(me, LOCATION_MZONE, kKoaki);
  outside.Destroy(opponent, koaki).NeverOffering(other).Resolve();
  EXPECT_TRUE(koaki.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(other.IsOnField());
}

// One replacement spares every face-up Koa'ki Meiru monster in the batch, the opponent's too.
TEST(KoakiMeiru, TheGuardianSparesAllOfThemAtOnce) {
  Board board({.turn_player = opponent});
  Card guardian = board.Place(me, LOCATION_MZONE, kGuardian);
  Card mine = board.Place(me, LOCATION_MZONE, kKoaki);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kKoaki);
  Card plain = board.Place(opponent, LOCATION_MZONE, Plain{});
  Group doomed = Group(mine) + theirs + plain;
  DuelWatcher(plain, EVENT_PHASE + PHASE_END)
      .SetCountLimit(1)
      .SetOperation([doomed](const Call&) { Duel::Destroy(doomed, REASON_EFFECT); })
      .RegisterFor(opponent);
  board.EndTurn().By(me).Yes().Resolve();
  EXPECT_TRUE(mine.IsOnField() && theirs.IsOnField());
  EXPECT_TRUE(guardian.IsLocation(LOCATION_GRAVE) && plain.IsLocation(LOCATION_GRAVE));
}

// A face-up Koa'ki Meiru monster destroyed in the End Phase, either player's, gives a Token; a lock
// on all but a monster of the Token's own data lets it come.
TEST(KoakiMeiru, TheGuardianMakesATokenWhenOneIsDestroyedInTheEndPhase) {
  Board board;
  Card guardian = board.Place(me, LOCATION_MZONE, kGuardian);
  Card warden = board.Place(me, LOCATION_MZONE, kWarden);
  PlayerEffect(warden, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .SetTarget(aux::TargetBoolFunction([](Card c) {
        return !(c.IsSetCard(SET_KOAKI_MEIRU) && c.IsAttribute(ATTRIBUTE_EARTH) &&
                 c.IsRace(RACE_ROCK) && c.IsLevel(4) && c.IsAttack(1800) && c.IsDefense(1800));
      }))
      .RegisterFor(me);
  board.EndTurn().No().Trigger(guardian).Resolve();
  Card token = Duel::GetFieldCard(me, LOCATION_MZONE, 1);
  ASSERT_TRUE(token);
  EXPECT_TRUE(token.IsCode(kToken) && token.IsSetCard(SET_KOAKI_MEIRU));
  EXPECT_EQ(token.GetAttack(), 1800);

  Board theirs;
  Card other = theirs.Place(me, LOCATION_MZONE, kGuardian);
  Card koaki = theirs.Place(opponent, LOCATION_MZONE, kKoaki);
  theirs.Destroy(opponent, koaki).NeverOffering(other).Resolve();

  // The opponent's, lost to its upkeep in their End Phase: its destruction may be replaced too,
  // and once it is not, the Token comes.
  Board upkeep({.turn_player = opponent});
  Card watching = upkeep.Place(me, LOCATION_MZONE, kGuardian);
  Card lost = upkeep.Place(opponent, LOCATION_MZONE, kWarden);
  upkeep.EndTurn().By(me).No().Trigger(watching).Resolve();
  EXPECT_TRUE(lost.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 2);
}

// The Token is the player's whatever befalls the guardian while its link waits: banished and
// returned, or taken by the opponent.
TEST(KoakiMeiru, TheGuardiansTokenWhileItWaits) {
  for (const WhileItWaits& meanwhile : {kBanishedAndReturned, kTaken}) {
    SCOPED_TRACE(meanwhile.what);
    Board board({.turn_player = opponent});
    Card guardian = board.Place(me, LOCATION_MZONE, kGuardian);
    board.Place(opponent, LOCATION_MZONE, kWarden);
    board.EndTurn()
        .By(me)
        .No()
        .Trigger(guardian)
        .Meanwhile([&] { meanwhile.befalls(guardian); })
        .Resolve();
    EXPECT_EQ(Duel::GetMatchingGroupCount(
                  Own(me, LOCATION_MZONE).Where([](Card c) { return c.IsCode(kToken); })),
              1);
  }
}

// It may be Tribute Summoned with 1 Koa'ki Meiru Tribute, and then destroy 1 or 2 of the
// opponent's cards for a Koa'ki Meiru card banished from the Graveyard.
TEST(KoakiMeiru, TheBreakerTributesOneKoakiMeiruThenDestroysTwo) {
  Board board;
  Card breaker = board.Place(me, LOCATION_HAND, kBreaker);
  Card plain = board.Place(me, LOCATION_MZONE, Plain{});
  Card tribute = board.Place(me, LOCATION_MZONE, kKoaki);
  Card cost = board.Place(me, LOCATION_GRAVE, kKoaki);
  board.Place(me, LOCATION_GRAVE, Plain{});
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 3);
  board.Summon(breaker)
      .Option(aux::Stringid(kBreaker, 3))
      .Offering({tribute})
      .Choose({tribute})
      .Trigger(breaker)
      .Choose({cost})
      .Choose({theirs[0], theirs[1]})
      .Resolve();
  EXPECT_TRUE(breaker.IsLocation(LOCATION_MZONE) && plain.IsOnField());
  EXPECT_TRUE(cost.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_ONFIELD), 1);
}

TEST(KoakiMeiru, TheSweeperDestroysAttackersWithTwoCoresInTheOpponentsTurn) {
  for (int cores : {2, 1}) {
    Board board({.turn_player = opponent});
    Card sweeper = board.Place(me, LOCATION_SZONE, kSweeper);
    for (int i = 0; i < cores; ++i) board.Place(me, LOCATION_GRAVE, kCore);
    Card attacker = board.Place(opponent, LOCATION_MZONE, Plain{});
    Card other = board.Place(opponent, LOCATION_MZONE, Plain{});
    Card defender =
        board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEUP_DEFENSE});
    Play play = board.Attack(attacker);
    if (cores == 1) {
      play.NeverOffering(sweeper).Resolve();
      continue;
    }
    play.Respond(sweeper).Resolve();
    EXPECT_FALSE(attacker.IsOnField() || other.IsOnField());
    EXPECT_TRUE(defender.IsOnField());
  }
  Board mine;  // in my own turn, at my own attack
  Card sweeper = mine.Place(me, LOCATION_SZONE, kSweeper);
  mine.Place(me, LOCATION_GRAVE, kCore);
  mine.Place(me, LOCATION_GRAVE, kCore);
  Card theirs = mine.Place(opponent, LOCATION_MZONE, Plain{});
  mine.Attack(mine.Place(me, LOCATION_MZONE, Plain{}), theirs).NeverOffering(sweeper).Resolve();
}

TEST(KoakiMeiru, TheWardenStopsLightAndDarkSpecialSummonsForBoth) {
  Board board;
  board.Place(me, LOCATION_MZONE, kWarden);
  for (Player player : {me, opponent}) {
    for (auto [attribute, allowed] :
         {std::pair(ATTRIBUTE_LIGHT, false), {ATTRIBUTE_DARK, false}, {ATTRIBUTE_FIRE, true}}) {
      Card card = board.Place(player, LOCATION_HAND, {.attribute = attribute});
      EXPECT_EQ(Duel::IsPlayerCanSpecialSummon(player, card), allowed);
    }
  }
}

// Reveal a core and discard a Koa'ki Meiru monster: draw 2. A core already shown does not serve.
TEST(KoakiMeiru, TheDrawerRevealsACoreAndDiscardsAKoakiMeiruToDraw) {
  Board board;
  Card drawer = board.Place(me, LOCATION_HAND, kDrawer);
  Card core = board.Place(me, LOCATION_HAND, kCore);
  Card discarded = board.Place(me, LOCATION_HAND, kKoaki);
  board.Place(me, LOCATION_HAND, Plain{});
  board.Activate(drawer).Choose({discarded}).Resolve();
  EXPECT_TRUE(board.WasShown(core, opponent) && core.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE) && discarded.IsReason(REASON_DISCARD));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 4);

  Board shown;
  Card other = shown.Place(me, LOCATION_HAND, kDrawer);
  shown.Affect(shown.Place(me, LOCATION_HAND, kCore), EFFECT_PUBLIC);
  shown.Place(me, LOCATION_HAND, kKoaki);
  EXPECT_FALSE(shown.CanActivate(other));
  Board spell;
  Card third = spell.Place(me, LOCATION_HAND, kDrawer);
  spell.Place(me, LOCATION_HAND, kCore);
  spell.Place(me, LOCATION_HAND, {.type = TYPE_SPELL, .setcodes = {SET_KOAKI_MEIRU}});
  EXPECT_FALSE(spell.CanActivate(third));
}

// It answers the opponent's summons outside a chain, by Tributing itself.
TEST(KoakiMeiru, TheNegatorNegatesTheOpponentsSummons) {
  Board board({.turn_player = opponent});
  Card negator = board.Place(me, LOCATION_MZONE, kNegator);
  Card summoned = board.Place(opponent, LOCATION_HAND, Plain{});
  board.Summon(summoned).Respond(negator).Resolve();
  EXPECT_TRUE(summoned.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(negator.IsLocation(LOCATION_GRAVE));

  Board own;
  Card mine = own.Place(me, LOCATION_MZONE, kNegator);
  own.Summon(own.Place(me, LOCATION_HAND, Plain{})).NeverOffering(mine).Resolve();
  Card procedure = own.Place(opponent, LOCATION_HAND, Plain{});
  own.SummonByEffect(procedure).NeverOffering(mine).Resolve();
}

// In my Standby Phase, short of monsters, it destroys the difference among all their cards.
TEST(KoakiMeiru, TheAvengerDestroysTheDifferenceInMonsters) {
  Board board({.turn_player = opponent});
  Card avenger = board.Place(me, LOCATION_SZONE, kAvenger, {.position = POS_FACEUP});
  board.Place(me, LOCATION_MZONE, kKoaki);
  board.Fill(opponent, LOCATION_MZONE, 3);
  Group spells = board.Fill(opponent, LOCATION_SZONE, 2, {.type = TYPE_SPELL});
  board.EndTurn().Trigger(avenger).Choose(spells).Resolve();
  EXPECT_TRUE(spells[0].IsLocation(LOCATION_GRAVE) && spells[1].IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 3);

  Board plain({.turn_player = opponent});
  Card unused = plain.Place(me, LOCATION_SZONE, kAvenger, {.position = POS_FACEUP});
  plain.Place(me, LOCATION_MZONE, Plain{});
  plain.Fill(opponent, LOCATION_MZONE, 3);
  plain.EndTurn().NeverOffering(unused).Resolve();

  // Gone from the field before it resolves, it destroys nothing.
  Board gone({.turn_player = opponent});
  Card left = gone.Place(me, LOCATION_SZONE, kAvenger, {.position = POS_FACEUP});
  gone.Place(me, LOCATION_MZONE, kKoaki);
  gone.Fill(opponent, LOCATION_MZONE, 3);
  gone.EndTurn().Trigger(left).Meanwhile([&] { Duel::Destroy(left, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 3);
}

// Battling a LIGHT or DARK monster it negates that monster until the Battle Phase ends.
TEST(KoakiMeiru, TheTrapRevealerNegatesTheLightOrDarkMonsterItBattles) {
  for (Attribute attribute : {ATTRIBUTE_LIGHT, ATTRIBUTE_DARK, ATTRIBUTE_EARTH}) {
    Board board;
    Card revealer = board.Place(me, LOCATION_MZONE, kTrapRevealer);
    Card target =
        board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attribute = attribute},
                    {.position = POS_FACEUP_DEFENSE});
    SingleEffect(target, EFFECT_INDESTRUCTABLE_BATTLE)
        .WhileIn(LOCATION_MZONE)
        .SetValue(1)
        .Register();
    board.Attack(revealer, target).Resolve();
    EXPECT_EQ(target.IsOnField(), attribute == ATTRIBUTE_EARTH);
  }
  Board board;
  Card revealer = board.Place(me, LOCATION_MZONE, kTrapRevealer);
  Card target = board.Place(opponent, LOCATION_MZONE,
                            {.type = TYPE_EFFECT, .attribute = ATTRIBUTE_LIGHT, .defense = 3000},
                            {.position = POS_FACEUP_DEFENSE});
  SingleEffect(target, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(500).Register();
  board.Attack(revealer, target).Resolve();
  EXPECT_TRUE(target.IsDisabled());
  board.ToMainPhase2().Resolve();
  EXPECT_FALSE(target.IsDisabled());
  EXPECT_EQ(target.GetAttack(), 1500);
}

// The negation lasts while the two stay as they fought: once the negated monster is banished and
// returned, a new card, or the revealer turns face-down and up again, the relation is over and
// the monster's effects apply again in the same Battle Phase.
TEST(KoakiMeiru, TheRevealersNegationEndsWithTheRelation) {
  for (auto [fate, on_target] :
       {std::pair(kBanishedAndReturned, true), {kTurnedFaceDownAndUp, false}}) {
    SCOPED_TRACE(fate.what);
    Board board;
    Card revealer = board.Place(me, LOCATION_MZONE, kTrapRevealer);
    Card target = board.Place(opponent, LOCATION_MZONE,
                              {.type = TYPE_EFFECT, .attribute = ATTRIBUTE_DARK, .defense = 3000},
                              {.position = POS_FACEUP_DEFENSE});
    board.Attack(revealer, target).Resolve();
    ASSERT_TRUE(target.IsDisabled());
    board
        .Do(opponent, [&, fate = fate, on_target = on_target](
                          const Call&) { fate.befalls(on_target ? target : revealer); })
        .Resolve();
    EXPECT_FALSE(target.IsDisabled());
  }
}

// The guardian declares its Token and the Token's summon, for no player.
TEST(KoakiMeiru, TheGuardiansTokenIsDeclared) {
  Board board;
  Card guardian = board.Place(me, LOCATION_MZONE, kGuardian);
  board.Place(me, LOCATION_MZONE, kWarden);
  board.EndTurn()
      .No()
      .Trigger(guardian)
      .Inspect([] { ExpectDeclaredTokens(1, 1, PLAYER_0, PLAYER_0); })
      .Resolve();
  Card token = Duel::GetFieldCard(me, LOCATION_MZONE, 1);
  ASSERT_TRUE(token);
  EXPECT_TRUE(token.IsCode(kToken));
}

// The breaker declares the destruction of both its targets.
TEST(KoakiMeiru, TheBreakerDeclaresItsTargetsDestruction) {
  Board board;
  Card breaker = board.Place(me, LOCATION_HAND, kBreaker);
  board.Place(me, LOCATION_GRAVE, kKoaki);
  board.Place(me, LOCATION_MZONE, kKoaki);
  Card monster = board.Place(opponent, LOCATION_MZONE, Plain{});
  Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  board.Summon(breaker)
      .Trigger(breaker)
      .ChooseAny()
      .Choose({monster, trap})
      .Inspect([&] {
        ExpectDeclared(1, CATEGORY_DESTROY, Group::FromCards({monster, trap}), PLAYER_0);
        EXPECT_EQ(Duel::GetOperationInfo(1, CATEGORY_DESTROY)->count, 2);
      })
      .Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE) && trap.IsLocation(LOCATION_GRAVE));
}

// The drawer's draw is aimed at its player, and declared.
TEST(KoakiMeiru, TheDrawersDrawIsDeclared) {
  Board draw;
  Card drawer = draw.Place(me, LOCATION_HAND, kDrawer);
  draw.Place(me, LOCATION_HAND, kCore);
  draw.Place(me, LOCATION_HAND, kKoaki);
  draw.Activate(drawer)
      .Inspect([] {
        std::optional<OperationInfo> info = Duel::GetOperationInfo(1, CATEGORY_DRAW);
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(std::tuple(info->count, info->player, info->param), std::tuple(0, me, 2));
      })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 3);
}

}  // namespace
