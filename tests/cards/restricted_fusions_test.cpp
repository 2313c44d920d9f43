/*
 * Checks the material rules, revival limits and effects of Fusion Monsters that restrict how they
 * are made, each addressed by passcode. ExpectMaterials runs tables of laid-out materials against
 * the expected verdict, and the other tests put the finished monster on a Board and play around
 * it. PlaceDrawSpell and HandSize work as a pair: the hand count tells whether a Spell resolved or
 * was negated. Players start at 8000 LP, the base for the damage sums below.
 */
#include "fusion_board.h"

namespace {

constexpr Lying kDefending = {.position = POS_FACEUP_DEFENSE};
constexpr Lying kSet = {.position = POS_FACEDOWN_DEFENSE};
const Plain kRock = {.race = RACE_ROCK, .level = 5};
const Plain kSynchroDragon = {.type = TYPE_SYNCHRO, .race = RACE_DRAGON};
const Plain kMage = {.race = RACE_SPELLCASTER};
const Plain kSynchroMage = {.type = TYPE_SYNCHRO, .race = RACE_SPELLCASTER};

// Puts a Spell that draws 1 card in my hand. Starting from an empty hand, it leaves 1 card if it
// resolves and 0 if it is negated.
Card PlaceDrawSpell(Board& board) {
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Activation(spell).Does(action::Draw(1)).Register();
  return spell;
}

int HandSize() { return Duel::GetFieldGroupCount(me, LOCATION_HAND); }

TEST(RestrictedFusions, FossilsNeedTheirSpellAndAMaterialInTheRightGraveyard) {
  const MaterialCase own = {10040267, {{kRock, LOCATION_GRAVE}, {}}, true};
  const MaterialCase low = {12015000, {{kRock}, {{}, LOCATION_GRAVE, opponent}}, true};
  const MaterialCase high = {21225115, {{kRock}, {{.level = 7}, LOCATION_GRAVE, opponent}}, true};
  // The refused rows each bend one point of a passing row. For 10040267 the Rock must lie in my
  // own Graveyard, and a Level 5 partner is too high. The other two want their second material in
  // the opponent's Graveyard: Level 5 is too high for 12015000, while 21225115 takes Level 7 and
  // refuses Level 6.
  ExpectMaterials({own,
                   low,
                   high,
                   {10040267, {{kRock}, {}}, false},
                   {10040267, {{kRock, LOCATION_GRAVE, opponent}, {}}, false},
                   {10040267, {{kRock, LOCATION_GRAVE}, {{.level = 5}}}, false},
                   {12015000, {{kRock}, {{}, LOCATION_GRAVE}}, false},
                   {12015000, {{kRock}, {{.level = 5}, LOCATION_GRAVE, opponent}}, false},
                   {21225115, {{kRock}, {{.level = 7}, LOCATION_GRAVE}}, false},
                   {21225115, {{kRock}, {{.level = 6}, LOCATION_GRAVE, opponent}}, false}},
                  CARD_FOSSIL_FUSION);
  // The three sets that passed are tried again without Fossil Fusion as the Spell and must all
  // fail, so right materials alone are not enough.
  for (const MaterialCase& c : {own, low, high}) ExpectMaterials({{c.fusion, c.materials, false}});
}

TEST(RestrictedFusions, Materials) {
  auto dragon = [](Attribute attribute, int level) {
    return LaidMaterial{{.attribute = attribute, .race = RACE_DRAGON, .level = level}};
  };
  // A Set monster on my field, where only its DEF matters to the last fusion in the table.
  auto set = [](int defense) {
    return LaidMaterial{{.defense = defense}, LOCATION_MZONE, me, POS_FACEDOWN_DEFENSE};
  };
  // Accepted rows stand beside near misses. An Effect Monster spoils 10817524, and 14017402 and
  // 21113684 need a Synchro Monster among their materials. For 19652159 one LIGHT and one DARK
  // Dragon at Level 8 pass, but two LIGHT ones or Levels 8 and 9 do not. For 10796448 the ATK of
  // one must equal the DEF of the Set one: 2500 with 2500 passes, 2500 with 2600 and 2400 with
  // 2500 fail.
  ExpectMaterials({
      {10817524, {{}, {}}, true},
      {10817524, {{}, {{.type = TYPE_EFFECT}}}, false},
      {14017402, {{kSynchroDragon, LOCATION_MZONE}, {}}, true},
      {14017402, {{{.race = RACE_DRAGON}}, {}}, false},
      {19652159, {dragon(ATTRIBUTE_LIGHT, 8), dragon(ATTRIBUTE_DARK, 8)}, true},
      {19652159, {dragon(ATTRIBUTE_LIGHT, 8), dragon(ATTRIBUTE_LIGHT, 8)}, false},
      {19652159, {dragon(ATTRIBUTE_LIGHT, 8), dragon(ATTRIBUTE_DARK, 9)}, false},
      {21113684, {{kSynchroMage, LOCATION_MZONE}, {kMage}}, true},
      {21113684, {{kMage}, {kMage}}, false},
      {10796448, {{{.attack = 2500}}, set(2500)}, true},
      {10796448, {{{.attack = 2500}}, set(2600)}, false},
      {10796448, {{{.attack = 2400}}, set(2500)}, false},
      {10796448, {{{.attack = 2500}}, {{}, LOCATION_MZONE}}, false},
  });
}

TEST(RestrictedFusions, OtherSummonsFromTheExtraDeckAndTheGraveyard) {
  struct Case {
    Passcode code;
    bool revivable;
  };
  for (auto [code, revivable] : {Case{10040267, true},
                                 {10817524, false},
                                 {14017402, true},
                                 {19652159, false},
                                 {21113684, true}}) {
    Board board;
    Card waiting = board.Place(me, LOCATION_EXTRA, code);
    Card buried = board.Place(me, LOCATION_GRAVE, code);
    // Both copies go into one summon, so the one refused in the Extra Deck must not hold back the
    // one in the Graveyard.
    board.Do(me, [&](const Call&) { Duel::SpecialSummon(waiting + buried, me); }).Resolve();
    EXPECT_TRUE(waiting.IsLocation(LOCATION_EXTRA)) << code;
    EXPECT_EQ(buried.IsLocation(LOCATION_MZONE), revivable) << code;
    // Coming back from the Graveyard brings no Spell Counters, which matters for 21113684: its ATK
    // bonus is tested further down after a Fusion Summon.
    EXPECT_EQ(buried.GetCounter(COUNTER_SPELL), 0);
  }
}

TEST(RestrictedFusions, FossilsSearchFromTheGraveyard) {
  Board board;
  Card for_monster = board.Place(me, LOCATION_GRAVE, 10040267);
  Card for_spell = board.Place(me, LOCATION_GRAVE, 12015000);
  Card second = board.Place(me, LOCATION_GRAVE, 12015000);
  Card second_for_monster = board.Place(me, LOCATION_GRAVE, 10040267);
  Card monster = board.Place(me, LOCATION_DECK);
  // The Deck has one monster, but it does not list Fossil Fusion yet, so neither search has
  // anything to find.
  EXPECT_FALSE(board.CanActivate(for_monster) || board.CanActivate(for_spell));
  monster.GetMetatable().listed_names = {CARD_FOSSIL_FUSION};
  // Two copies, of which one search may take only one. The other stays in the Deck for the check
  // on the second fossil.
  Group spells = board.Fill(me, LOCATION_DECK, 2, {.code = CARD_FOSSIL_FUSION, .type = TYPE_SPELL});
  board.Activate(for_monster).Resolve();
  board.Activate(for_spell).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_HAND) && board.WasShown(monster, opponent));
  Group fetched = spells.Filter([](Card c) { return c.IsLocation(LOCATION_HAND); });
  EXPECT_TRUE(fetched.size() == 1 && board.WasShown(fetched.GetFirst(), opponent));
  EXPECT_TRUE(for_monster.IsLocation(LOCATION_REMOVED) && for_spell.IsLocation(LOCATION_REMOVED));
  // A copy of the Spell is still in the Deck, so this refusal comes from the limit per turn. The
  // next line puts in a new monster to make the same point for the other search.
  EXPECT_FALSE(board.CanActivate(second));
  board.Place(me, LOCATION_DECK).GetMetatable().listed_names = {CARD_FOSSIL_FUSION};
  EXPECT_FALSE(board.CanActivate(second_for_monster));
}

// The searches declare 1 card from the Deck for no player, whoever uses the card: here its user is
// the opponent.
TEST(RestrictedFusions, TheFossilSearchesAreDeclaredForNoPlayer) {
  for (Passcode code : {10040267, 12015000}) {
    SCOPED_TRACE(code);
    Board board({.turn_player = opponent});
    Card fossil = board.Place(opponent, LOCATION_GRAVE, code);
    // Either passcode finds its own kind of card: a monster that lists the name, or the Spell
    // itself.
    board.Place(opponent, LOCATION_DECK).GetMetatable().listed_names = {CARD_FOSSIL_FUSION};
    board.Place(opponent, LOCATION_DECK, {.code = CARD_FOSSIL_FUSION, .type = TYPE_SPELL});
    board.Activate(fossil)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
}

TEST(RestrictedFusions, SmallFossilsBurnAndPierce) {
  Board board;
  Card burner = board.Place(me, LOCATION_MZONE, 10040267);
  Card piercer = board.Place(me, LOCATION_MZONE, 12015000);
  Group walls = board.Fill(opponent, LOCATION_MZONE, 2, {}, kDefending);
  // The wall defends, so the battle costs the opponent nothing and the loss of 600 LP is all from
  // the trigger.
  board.Attack(burner, walls[0]).Trigger(burner).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7400);
  board.Attack(piercer, walls[1]).Resolve();
  // The walls have 1000 DEF, and what the piercer's ATK has beyond that goes through on top of the
  // burn.
  EXPECT_EQ(Duel::GetLP(opponent), 7400 - (piercer.GetAttack() - 1000));
}

TEST(RestrictedFusions, TheLargeFossilSwitchesStatisticsAndDoublesDamage) {
  for (SummonType summoned : {SUMMON_TYPE_FUSION, SUMMON_TYPE_SPECIAL}) {
    Board board;
    Card fossil = board.Place(me, LOCATION_MZONE, 21225115, {.summoned = summoned});
    Card wall = board.Place(opponent, LOCATION_MZONE, {.attack = 500, .defense = 4000}, kDefending);
    // Keeps the wall on the field through the battle, so that its ATK and DEF can be read
    // afterwards.
    board.Affect(wall, EFFECT_INDESTRUCTABLE_BATTLE, 1);
    board.Attack(fossil, wall).Trigger(fossil).Resolve();
    // After the switch the wall defends with 500 instead of 4000, so the damage is the fossil's
    // ATK less 500. It counts twice only if the fossil was Fusion Summoned.
    int factor = summoned == SUMMON_TYPE_FUSION ? 2 : 1;
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - factor * (fossil.GetAttack() - 500));
    // The switch is over once the battle is, and the printed values are back.
    EXPECT_TRUE(wall.IsAttack(500) && wall.IsDefense(4000));
  }
  // The switch is optional. Declined, the wall keeps its 4000 DEF and the opponent loses nothing.
  Board declined;
  Card fossil = declined.Place(me, LOCATION_MZONE, 21225115);
  Card wall =
      declined.Place(opponent, LOCATION_MZONE, {.attack = 500, .defense = 4000}, kDefending);
  declined.Attack(fossil, wall).Decline(fossil).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  EXPECT_TRUE(wall.IsDefense(4000));
  // Neither foe is placed in Defense Position, and a Link Monster has no DEF to switch, so the
  // effect is not even offered.
  for (const Plain& foe : {Plain{}, Plain{.type = TYPE_LINK, .level = 1, .defense = 0}}) {
    Board board;
    Card fossil = board.Place(me, LOCATION_MZONE, 21225115);
    board.Attack(fossil, board.Place(opponent, LOCATION_MZONE, foe))
        .NeverOffering(fossil)
        .Resolve();
  }
}

// Banished and returned, or sent to the hand, while its link waits, the fossil battles nothing any
// more: the wall keeps its ATK and DEF in that Damage Step.
TEST(RestrictedFusions, TheLargeFossilThatLeftItsBattleSwitchesNothing) {
  for (bool to_hand : {false, true}) {
    SCOPED_TRACE(to_hand ? "sent to the hand" : "banished and returned");
    Board board;
    Card fossil = board.Place(me, LOCATION_MZONE, 21225115);
    Card wall = board.Place(opponent, LOCATION_MZONE, {.attack = 500, .defense = 4000}, kDefending);
    std::vector<std::pair<int, int>> after;
    // Records the wall's values as soon as a chain link has resolved. Reading them after the
    // battle would prove nothing, since a switch made by mistake would have been undone by then.
    DuelWatcher(board.Place(opponent, LOCATION_SZONE), EVENT_CHAIN_SOLVED)
        .SetOperation([&](const Call&) { after.emplace_back(wall.GetAttack(), wall.GetDefense()); })
        .RegisterFor(opponent);
    board.Attack(fossil, wall)
        .Trigger(fossil)
        .Meanwhile([&] {
          if (to_hand) {
            Duel::SendtoHand(fossil, REASON_EFFECT);
          } else {
            // Marked temporary so that ReturnToField can bring it back. It stands on the field
            // again but no longer counts as the monster that attacked.
            Duel::Remove(fossil, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
            Duel::ReturnToField(fossil);
          }
        })
        .Resolve();
    // One link resolved, with the wall still at its printed 500 and 4000.
    EXPECT_EQ(after, (std::vector<std::pair<int, int>>{{500, 4000}}));
  }
}

TEST(RestrictedFusions, OnlyNormalMonstersAndSpellsBeatTheUniqueOne) {
  for (CardType type : {TYPE_NORMAL, TYPE_EFFECT}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, 10817524);
    // The fusion attacks into 4000 ATK and loses both battles on numbers. Only the Normal Monster
    // may destroy it.
    board.Attack(fusion, board.Place(opponent, LOCATION_MZONE, {.type = type, .attack = 4000}))
        .Resolve();
    EXPECT_EQ(fusion.IsOnField(), type == TYPE_EFFECT);
  }
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, 10817524);
  // A second copy may not join the first on my field.
  EXPECT_FALSE(board.Place(me, LOCATION_GRAVE, 10817524).CheckUniqueOnField(me));
  // The effect is marked as a monster's, which the fusion survives. The destruction after it
  // carries no such mark and goes through.
  board
      .Do(
          me, [&](const Call&) { Duel::Destroy(fusion, REASON_EFFECT); }, TYPE_MONSTER)
      .Resolve();
  EXPECT_TRUE(fusion.IsOnField());
  board.Destroy(opponent, fusion).Resolve();
  EXPECT_FALSE(fusion.IsOnField());
}

TEST(RestrictedFusions, ABanishedSynchroDragonIsCopiedForTheTurn) {
  for (bool stays : {true, false}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_MZONE, 14017402);
    // A Synchro Dragon on the field is no model; it has to lie in a Graveyard.
    board.Place(opponent, LOCATION_MZONE, kSynchroDragon);
    EXPECT_FALSE(board.CanActivate(fusion));
    // Any scripted Dragon serves as the model, once it counts as a Synchro Monster.
    Card model = board.Place(opponent, LOCATION_GRAVE, 19652159);
    board.Affect(model, EFFECT_ADD_TYPE, TYPE_SYNCHRO);
    board.Activate(fusion)
        .Meanwhile([&] {
          // Turned face-down before the effect resolves, the fusion copies nothing, and the model
          // is not banished either.
          if (!stays) Duel::ChangePosition(fusion, POS_FACEDOWN_DEFENSE);
        })
        .Resolve();
    EXPECT_EQ(model.IsLocation(LOCATION_REMOVED), stays);
    EXPECT_EQ(fusion.IsCode(19652159), stays);
    EXPECT_EQ(fusion.IsAttribute(ATTRIBUTE_DARK), stays);
    if (stays) {
      // A second model in the Graveyard, so that the refusal below comes from the limit per turn.
      board.Affect(board.Place(me, LOCATION_GRAVE, 19652159), EFFECT_ADD_TYPE, TYPE_SYNCHRO);
      EXPECT_FALSE(board.CanActivate(fusion));
    }
    // The copied name and attribute last until the turn ends. In the other round there is nothing
    // to undo, and the same check holds.
    board.EndTurn().Resolve();
    EXPECT_TRUE(fusion.IsCode(14017402) && !fusion.IsAttribute(ATTRIBUTE_DARK));
  }
}

TEST(RestrictedFusions, OpposingEffectDamageIsReflectedInAttackPosition) {
  struct Case {
    Position position;
    Player by, hurt;
  };
  for (auto [position, by, hurt] : {Case{POS_FACEUP_ATTACK, opponent, opponent},
                                    {POS_FACEUP_DEFENSE, opponent, me},
                                    {POS_FACEUP_ATTACK, me, me}}) {
    Board board;
    board.Place(me, LOCATION_MZONE, 14017402, {.position = position});
    board.Do(by, [](const Call&) { Duel::Damage(me, 700, REASON_EFFECT); }).Resolve();
    EXPECT_EQ(Duel::GetLP(hurt), 7300);
    EXPECT_EQ(Duel::GetLP(hurt.Opponent()), 8000);
  }
}

TEST(RestrictedFusions, TheDragonNegatesWhileItCanPayInFull) {
  Board board;
  Card dragon = board.Place(me, LOCATION_MZONE, 19652159);
  for (int i = 0; i < 2; ++i) board.Activate(PlaceDrawSpell(board)).Resolve();
  EXPECT_EQ(HandSize(), 0);
  // Each negation costs the dragon 1000 ATK, so two bring it from 3200 to 1200.
  EXPECT_TRUE(dragon.IsAttack(1200) && dragon.IsDefense(600));
  // ATK 1200 would cover another 1000, but DEF 600 would not. As the loss cannot be paid in full,
  // the Spell resolves and draws, and the statistics stay as they are.
  board.Activate(PlaceDrawSpell(board)).Resolve();
  EXPECT_EQ(HandSize(), 1);
  EXPECT_TRUE(dragon.IsAttack(1200) && dragon.IsDefense(600));
}

TEST(RestrictedFusions, TheDragonTurnedFaceDownNegatesNothing) {
  Board board;
  Card dragon = board.Place(me, LOCATION_MZONE, 19652159);
  board.Activate(PlaceDrawSpell(board))
      .Meanwhile([&] { Duel::ChangePosition(dragon, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_EQ(HandSize(), 1);
}

TEST(RestrictedFusions, OfTwoDragonsOnlyTheOneDirectlyAboveALinkNegatesIt) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, 19652159);
  Card second = board.Place(opponent, LOCATION_MZONE, 19652159);
  // Turns this dragon's loss into a gain, so it cannot pay, although its link is the one directly
  // above the Spell. The second dragon does pay, going from 3200 to 2200, but its link is too far
  // up to negate the Spell, so the card is drawn.
  board.Affect(first, EFFECT_REVERSE_UPDATE);
  board.Activate(PlaceDrawSpell(board)).Resolve();
  EXPECT_EQ(HandSize(), 1);
  EXPECT_TRUE(second.IsAttack(2200));
}

TEST(RestrictedFusions, AReversedLossNegatesNothingAndHappensOnceATurn) {
  Board board;
  Card dragon = board.Place(me, LOCATION_MZONE, 19652159);
  board.Affect(dragon, EFFECT_REVERSE_UPDATE);
  for (int i = 0; i < 2; ++i) board.Activate(PlaceDrawSpell(board)).Resolve();
  EXPECT_EQ(HandSize(), 2);
  // Both Spells drew, but the gain of 1000 came only once: 3200 became 4200, not 5200.
  EXPECT_EQ(dragon.GetAttack(), 4200);
}

TEST(RestrictedFusions, TheDragonRevivesAnotherWhenTheOpponentDestroysIt) {
  Board board;
  Card dragon = board.Place(me, LOCATION_MZONE, 19652159);
  Card buried = board.Place(me, LOCATION_GRAVE, {.race = RACE_DRAGON});
  // Has no Dragon race set, which leaves the buried Dragon as the one to revive.
  board.Place(me, LOCATION_GRAVE);
  // The dragon attacks and loses to 4000 ATK, so destruction in battle by the opponent's monster
  // is enough for the trigger.
  board.Attack(dragon, board.Place(opponent, LOCATION_MZONE, {.attack = 4000}))
      .Trigger(dragon)
      .Resolve();
  EXPECT_TRUE(buried.IsLocation(LOCATION_MZONE));
}

TEST(RestrictedFusions, SpellCountersPayForADestructionOrADraw) {
  for (bool destroy : {true, false}) {
    Board board;
    Card mage = board.Place(me, LOCATION_EXTRA, 21113684);
    Card foe = board.Place(opponent, LOCATION_MZONE);
    Group materials =
        board.Place(me, LOCATION_MZONE, kSynchroMage) + board.Place(me, LOCATION_HAND, kMage);
    // A real Fusion Summon is needed here, since a copy that is merely revived has no counters to
    // spend. It also uses up the card in hand, so the hand is empty before the choice below.
    board.Activate(PlaceWideFusionSpell(board)).Choose(materials).Resolve();
    EXPECT_EQ(mage.GetAttack(), mage.GetBaseAttack() + 2000);
    if (destroy) {
      board.Activate(mage).Option(aux::Stringid(21113684, 2)).Choose(foe).Resolve();
    } else {
      board.Activate(mage).Option(aux::Stringid(21113684, 3)).Resolve();
    }
    // The two options are told apart by the board: either the foe is gone and the hand is empty,
    // or the foe stays and 1 card was drawn.
    EXPECT_EQ(foe.IsOnField(), !destroy);
    EXPECT_EQ(HandSize(), destroy ? 0 : 1);
    // One payment lowers the bonus from 2000 to 1000. Counters are therefore left, and the refusal
    // in the next line is due to the limit per turn.
    EXPECT_EQ(mage.GetAttack(), mage.GetBaseAttack() + 1000);
    EXPECT_FALSE(board.CanActivate(mage));
  }
}

TEST(RestrictedFusions, AnAttackerAndASetMonsterReviveItOnceATurn) {
  Board board;
  Card fusion = board.Place(me, LOCATION_GRAVE, 10796448);
  Group attackers = board.Fill(me, LOCATION_MZONE, 2);
  // Face-up in Defense Position is not Set, so with this monster and the attackers the revival is
  // still refused.
  board.Place(me, LOCATION_MZONE, {}, kDefending);
  EXPECT_FALSE(board.CanActivate(fusion));
  Group set = board.Fill(me, LOCATION_MZONE, 2, {}, kSet);
  board.Activate(fusion).Choose({attackers[0], set[0]}).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE) && set[0].IsReason(REASON_RELEASE));
  // The opponent has no monsters yet, so there is nothing to add.
  EXPECT_EQ(fusion.GetAttack(), fusion.GetBaseAttack());
  board.Place(opponent, LOCATION_MZONE, {.attack = 1700});
  board.Place(opponent, LOCATION_MZONE, {.attack = 900});
  board.Place(opponent, LOCATION_MZONE, {.attack = 3000}, kSet);
  // Only the highest ATK among the opponent's face-up monsters counts: 1700, not 1700 + 900, and
  // the Set monster's 3000 is left out.
  EXPECT_EQ(fusion.GetAttack(), fusion.GetBaseAttack() + 1700);
  board.Destroy(opponent, fusion).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_GRAVE));
  // One attacker and one Set monster are still on my field, so the price could be paid again. The
  // refusal comes from the limit per turn.
  EXPECT_FALSE(board.CanActivate(fusion));
}

TEST(RestrictedFusions, ItsRevivalNeedsNoRoomOnTheOpponentsField) {
  Board board;
  Card fusion = board.Place(me, LOCATION_GRAVE, 10796448);
  Card attacker = board.Place(me, LOCATION_MZONE);
  Card set = board.Place(me, LOCATION_MZONE, {}, kSet);
  // Fills the opponent's five Main Monster Zones. The revival takes room on my side only, where
  // the two released monsters make space.
  board.Fill(opponent, LOCATION_MZONE, 5);
  board.Activate(fusion).Choose({attacker, set}).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
}

TEST(RestrictedFusions, InDefensePositionItCannotBeDestroyed) {
  Board board;
  Card fusion = board.Place(opponent, LOCATION_MZONE, 10796448, kDefending);
  Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 4000});
  // Destruction by effect is tried first, then battle against 4000 ATK; the fusion has to outlast
  // both.
  board.Destroy(me, fusion).Resolve();
  board.Attack(attacker, fusion).Resolve();
  EXPECT_TRUE(fusion.IsOnField());
  // My monster with 4000 ATK faces it, yet nothing is added: the ATK gain does not apply in
  // Defense Position.
  EXPECT_EQ(fusion.GetAttack(), fusion.GetBaseAttack());
}

}  // namespace
