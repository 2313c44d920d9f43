/*
 * Runs six cards, mostly World Legacy support, through scripted duels, from activation limits to
 * what happens when the field changes before an effect resolves. The helpers at the top build the
 * recurring cards: World Legacy cards, Level 9 monsters, a Fish Link and a monster with a quick
 * effect. Many tests place spare targets, materials or zones before a refused second use, so that
 * the refusal can come only from the once-per-turn limit. Where an effect may be negated, a gain
 * of 100 LP tells whether it resolved: 8000 means it did not, 8100 that it did.
 */
#include "board.h"

namespace {

constexpr Passcode kRecovery = 2930675, kLinker = 12989604, kNine = 14604710, kDrawer = 16329071,
                   kReviver = 21254443, kGuard = 27918365;

// No code is set, and the tests count separately placed cards of this kind as different names; the
// five-name checks of the Drawer rest on that. With the default type the card is neither a Spell
// nor a Trap, so the Guard's search passes it over.
Plain Legacy(CardType type = TYPE_NONE) { return {.type = type, .setcodes = {SET_WORLD_LEGACY}}; }
Plain Nine(Race race, Attribute attribute) {
  return {.type = TYPE_EFFECT, .attribute = attribute, .race = race, .level = 9};
}

// A Link monster of the Extra Deck made of 2 Fish monsters.
Card FishLink(Board& board) {
  Card link = board.Place(me, LOCATION_EXTRA,
                          {.type = TYPE_LINK | TYPE_EFFECT,
                           .level = 2,
                           .markers = LINK_MARKER_BOTTOM_LEFT | LINK_MARKER_BOTTOM_RIGHT});
  // Minimum and maximum are both 2, so a summon takes exactly two Fish and a test must supply a
  // fresh pair for every further Link Summon.
  Link::AddProcedure(link, {.filter = material::OfRace(RACE_FISH), .min = 2, .max = 2});
  return link;
}

// A face-up monster of the opponent's, summoned from the Extra Deck, whose effect gains 100.
Card ExtraQuick(Board& board, Player player, Location range = LOCATION_MZONE) {
  Card card = board.Place(player, range == LOCATION_MZONE ? LOCATION_MZONE : range,
                          {.type = TYPE_EFFECT | TYPE_FUSION});
  // The gain goes to the player who uses the effect, so a test reads that player's LP to see
  // whether it was negated. The Fusion type marks the monster as one of the Extra Deck; the Guard
  // does not answer a plain Effect Monster with the same effect.
  Quick(card, range).Does(action::Recover(100)).Register();
  return card;
}

TEST(WorldLegacy, TheLinkerLinkSummonsOncePerTurn) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kLinker);
  Card link = FishLink(board);
  // The Link is in the Extra Deck but there are no materials yet, and the Spell cannot be
  // activated without a summon to make.
  EXPECT_FALSE(board.CanActivate(spell));
  Group fish = board.Fill(me, LOCATION_MZONE, 2, {.race = RACE_FISH});
  board.Activate(spell).Choose(fish).Resolve();
  EXPECT_TRUE(link.IsLinkSummoned());
  EXPECT_TRUE(fish.IsExists([](Card c) { return c.IsLocation(LOCATION_GRAVE); }, 2));
  // A second Link and two more Fish make another Link Summon possible, so the refusal is due to
  // the limit.
  FishLink(board);
  board.Fill(me, LOCATION_MZONE, 2, {.race = RACE_FISH});
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kLinker)));

  // The player picks which of two Link monsters.
  Board two;
  Card spell2 = two.Place(me, LOCATION_HAND, kLinker);
  FishLink(two);
  Card picked = FishLink(two);
  Group materials = two.Fill(me, LOCATION_MZONE, 2, {.race = RACE_FISH});
  // With two candidates the Link monster is picked before its materials; with one, as above, the
  // script goes straight to the materials.
  two.Activate(spell2).Choose({picked}).Choose(materials).Resolve();
  EXPECT_TRUE(picked.IsLinkSummoned());
}

// The two from the Deck differ from the target, as it is at resolution, in name, original Type and
// original Attribute, and from each other in name; they may not attack, and go at the End Phase.
TEST(WorldLegacy, TheNinesCallTwoPartnersThatCannotAttackAndLeave) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kNine);
  Card anchor = board.Place(me, LOCATION_MZONE, Nine(RACE_DRAGON, ATTRIBUTE_LIGHT));
  Card fiend = board.Place(me, LOCATION_DECK, Nine(RACE_FIEND, ATTRIBUTE_DARK));
  // The alias gives this card the fiend's name. It is a valid partner for the anchor and is
  // offered, but it could not be picked together with the fiend.
  Card namesake = board.Place(me, LOCATION_DECK,
                              {.alias = fiend.GetCode(),
                               .type = TYPE_EFFECT,
                               .attribute = ATTRIBUTE_DARK,
                               .race = RACE_FIEND,
                               .level = 9});
  Card warrior = board.Place(me, LOCATION_DECK, Nine(RACE_WARRIOR, ATTRIBUTE_EARTH));
  // This card and the next two each fail on one point against the Light Dragon: the first shares
  // its Type, the second its Attribute, and the third, through its alias, its name. None of them
  // may be offered.
  board.Place(me, LOCATION_DECK, Nine(RACE_DRAGON, ATTRIBUTE_DARK));
  board.Place(me, LOCATION_DECK, Nine(RACE_FIEND, ATTRIBUTE_LIGHT));
  board.Place(me, LOCATION_DECK,
              {.alias = anchor.GetCode(),
               .type = TYPE_EFFECT,
               .attribute = ATTRIBUTE_WATER,
               .race = RACE_AQUA,
               .level = 9});
  board.Activate(spell)
      .Choose({anchor})
      .Offering({fiend, namesake, warrior})
      .Choose({fiend, warrior})
      .Resolve();
  EXPECT_TRUE(fiend.IsLocation(LOCATION_MZONE) && warrior.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanAttack(fiend));
  board.EndTurn().Resolve();
  EXPECT_TRUE(fiend.IsLocation(LOCATION_GRAVE) && warrior.IsLocation(LOCATION_GRAVE));
  // The End Phase takes the two summoned monsters and leaves the target alone.
  EXPECT_TRUE(anchor.IsLocation(LOCATION_MZONE));
}

// A Deck of 40 partners of the target, 36 of them of one name: once one of those is picked, only
// the four of other names may join it.
TEST(WorldLegacy, TheNinesCallTwoNamesFromAFullDeck) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kNine);
  Card anchor = board.Place(me, LOCATION_MZONE, Nine(RACE_DRAGON, ATTRIBUTE_LIGHT));
  constexpr Race kTypes[] = {RACE_FIEND, RACE_WARRIOR, RACE_AQUA, RACE_BEAST, RACE_MACHINE};
  constexpr Attribute kAttributes[] = {ATTRIBUTE_DARK, ATTRIBUTE_EARTH, ATTRIBUTE_WATER,
                                       ATTRIBUTE_FIRE, ATTRIBUTE_WIND};
  Group alike, distinct;
  for (int i = 0; i < 40; ++i) {
    // Neither list holds Dragon or Light, so all 40 cards qualify beside the anchor. For example,
    // i = 7 gives an Aqua of EARTH and i = 23 a Beast of WIND.
    Plain nine = Nine(kTypes[i % 5], kAttributes[i / 5 % 5]);
    nine.attack = 100 * i;
    // Cards 0 to 3 keep names of their own. At i = 4 the group is still empty, so the alias is 0
    // and that card supplies the shared name; cards 5 to 39 take its code, which makes 36 of one
    // name.
    if (i >= 4) nine.alias = alike.empty() ? 0 : alike.GetFirst().GetCode();
    Card card = board.Place(me, LOCATION_DECK, nine);
    (i < 4 ? distinct : alike).AddCard(card);
  }
  Card first = alike.cards()[20], second = distinct.cards()[2];
  // Merge changes the group it is called on, hence the Clone. The first prompt holds all 40 cards;
  // after a pick from the 36 the second holds just the four others, without the remaining 35 of
  // the same name.
  board.Activate(spell)
      .Choose({anchor})
      .Offering(alike.Clone().Merge(distinct))
      .Choose({first})
      .Offering(distinct)
      .Choose({second})
      .Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE) && second.IsLocation(LOCATION_MZONE));
  // The anchor and its two partners.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 3);
}

// Exactly two free zones are enough; a second copy waits for the next turn.
TEST(WorldLegacy, TheNinesNeedTwoFreeZonesAndComeOncePerTurn) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kNine);
  Card anchor = board.Place(me, LOCATION_MZONE, Nine(RACE_DRAGON, ATTRIBUTE_LIGHT));
  // With the anchor these fill three of the five Main Monster Zones, which leaves exactly the two
  // that the summon needs.
  board.Fill(me, LOCATION_MZONE, 2);
  Card fiend = board.Place(me, LOCATION_DECK, Nine(RACE_FIEND, ATTRIBUTE_DARK));
  Card warrior = board.Place(me, LOCATION_DECK, Nine(RACE_WARRIOR, ATTRIBUTE_EARTH));
  board.Place(me, LOCATION_DECK, Nine(RACE_AQUA, ATTRIBUTE_WATER));
  board.Activate(spell).Choose({anchor}).Choose({fiend, warrior}).Resolve();
  EXPECT_TRUE(fiend.IsLocation(LOCATION_MZONE) && warrior.IsLocation(LOCATION_MZONE));
  // A Level 9 monster in the hand and the zone freed by the fiend would allow the summon from the
  // hand, which needs one zone. The second copy is refused all the same, so the limit covers the
  // whole card and not just the Deck summon.
  board.Place(me, LOCATION_HAND, Nine(RACE_BEAST, ATTRIBUTE_WIND));
  Duel::SendtoGrave(fiend, REASON_RULE);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kNine)));
}

TEST(WorldLegacy, TheNinesPairStaysBarredAndASurvivorGoesLater) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kNine);
  Card anchor = board.Place(me, LOCATION_MZONE, Nine(RACE_DRAGON, ATTRIBUTE_LIGHT));
  Card fiend = board.Place(me, LOCATION_DECK, Nine(RACE_FIEND, ATTRIBUTE_DARK));
  Card warrior = board.Place(me, LOCATION_DECK, Nine(RACE_WARRIOR, ATTRIBUTE_EARTH));
  board.Activate(spell).Choose({anchor}).Choose({fiend, warrior}).Resolve();
  // One of them is saved once; the next End Phase comes for it again.
  fiend.RegisterEffect(SingleEffect(anchor, EFFECT_INDESTRUCTABLE_EFFECT)
                           .SetValue(1)
                           .SetReset(RESETS_STANDARD_PHASE_END));
  // The warrior goes and the protected fiend stays. The protection is reset with this End Phase,
  // while the ban on attacking and the pending destruction both outlast it, so the second EndTurn
  // removes the fiend.
  board.EndTurn().Resolve();
  EXPECT_TRUE(fiend.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(warrior.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanAttack(fiend));
  board.EndTurn().Resolve();
  EXPECT_TRUE(fiend.IsLocation(LOCATION_GRAVE));
}

// At resolution the target must still be face-up, and the player free of the one-at-a-time rule.
TEST(WorldLegacy, TheNinesCallNobodyForAHiddenTargetOrUnderTheSpirit) {
  for (bool hidden : {true, false}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kNine);
    Card anchor = board.Place(me, LOCATION_MZONE, Nine(RACE_DRAGON, ATTRIBUTE_LIGHT));
    // The two partners differ from the anchor and from each other, so the summon would succeed if
    // nothing happened in between.
    Group partners = board.Fill(me, LOCATION_DECK, 1, Nine(RACE_FIEND, ATTRIBUTE_DARK));
    partners.Merge(board.Place(me, LOCATION_DECK, Nine(RACE_WARRIOR, ATTRIBUTE_EARTH)));
    board.Activate(spell)
        .Choose({anchor})
        .Meanwhile([&] {
          if (hidden) {
            Duel::ChangePosition(anchor, POS_FACEDOWN_DEFENSE);
          } else {
            // The Spirit's rule forbids summoning two monsters at the same time. As the pair comes
            // together or not at all, both partners must still be in the Deck afterwards, just as
            // when the target is hidden.
            board.Affect(me, CARD_BLUEEYES_SPIRIT);
          }
        })
        .Resolve();
    EXPECT_EQ(partners.FilterCount([](Card c) { return c.IsLocation(LOCATION_DECK); }), 2)
        << hidden;
  }
}

TEST(WorldLegacy, TheNinesOfferWhatIsPossible) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kNine);
  // Level 8 is not enough for the summon from the hand, and with no monster on the field there is
  // no target for the Deck summon either.
  board.Place(me, LOCATION_HAND, {.level = 8});
  EXPECT_FALSE(board.CanActivate(spell));
  Card nine = board.Place(me, LOCATION_HAND, Nine(RACE_FIEND, ATTRIBUTE_DARK));
  // The watcher would answer a targeting effect. Its silence shows that the summon from the hand
  // targets nothing, unlike the Deck summon, which targets a monster on the field.
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Activate(spell).Choose({nine}).NeverOffering(watcher).Resolve();
  EXPECT_TRUE(nine.IsLocation(LOCATION_MZONE));

  // With one partner name only, the Deck summon is not on offer.
  Board spirit;
  Card copy = spirit.Place(me, LOCATION_HAND, kNine);
  spirit.Place(me, LOCATION_MZONE, Nine(RACE_DRAGON, ATTRIBUTE_LIGHT));
  spirit.Place(me, LOCATION_DECK, Nine(RACE_FIEND, ATTRIBUTE_DARK));
  spirit.Place(me, LOCATION_DECK, Nine(RACE_FIEND, ATTRIBUTE_DARK));
  // The two Fiends are placed separately and count as two names, so the Deck summon is possible at
  // first. Under the Spirit it is barred, and the hand holds no Level 9 monster for the other
  // choice.
  EXPECT_TRUE(spirit.CanActivate(copy));
  spirit.Affect(me, CARD_BLUEEYES_SPIRIT);
  EXPECT_FALSE(spirit.CanActivate(copy));
}

// Five names among the face-up or hidden-in-hand World Legacy cards go back, and two are drawn.
TEST(WorldLegacy, TheDrawerReturnsFiveNamesAndDraws) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kDrawer);
  Group five;
  five.Merge(board.Place(me, LOCATION_HAND, Legacy()));
  five.Merge(board.Place(me, LOCATION_GRAVE, Legacy()));
  five.Merge(board.Place(me, LOCATION_REMOVED, Legacy()));
  five.Merge(board.Place(me, LOCATION_MZONE, Legacy()));
  // Neither this copy of the Drawer nor the face-down banished card below counts, so the names
  // stay at four and the activation is refused until the Link adds the fifth.
  board.Place(me, LOCATION_GRAVE, kDrawer);
  board.Place(me, LOCATION_REMOVED, Legacy(), {.position = POS_FACEDOWN});
  EXPECT_FALSE(board.CanActivate(spell));
  Card link = board.Place(me, LOCATION_GRAVE, Legacy(TYPE_LINK | TYPE_EFFECT));
  five.Merge(link);
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  // The Play is kept in a variable so that the loop can add the five picks one prompt at a time.
  Play play = board.Activate(spell);
  for (Card card : five) (void)play.Choose({card});
  play.Resolve();
  // A Link monster cannot go to the main Deck, so it returns to the Extra Deck.
  EXPECT_TRUE(link.IsLocation(LOCATION_EXTRA));
  // The hand is left out of this mask because a card just returned may be one of the two drawn.
  EXPECT_EQ(five.FilterCount([](Card c) {
    return c.IsLocation(LOCATION_GRAVE | LOCATION_REMOVED | LOCATION_MZONE);
  }),
            0);
  // One of the five came from the hand and two cards are drawn, a net gain of one. The Drawer
  // itself was in a Spell & Trap Zone and does not enter the sum.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand - 1 + 2);
  for (int i = 0; i < 5; ++i) board.Place(me, LOCATION_GRAVE, Legacy());
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kDrawer)));

  // The player must be able to draw 2.
  Board thin;
  Card copy = thin.Place(me, LOCATION_SZONE, kDrawer);
  for (int i = 0; i < 5; ++i) thin.Place(me, LOCATION_GRAVE, Legacy());
  EXPECT_TRUE(thin.CanActivate(copy));
  Group deck = Duel::GetFieldGroup(me, LOCATION_DECK);
  // One card is left in the Deck. The five names are still there, so the missing draw is what
  // stops the activation.
  Duel::SendtoGrave(deck - deck.GetFirst(), REASON_RULE);
  EXPECT_FALSE(thin.CanActivate(copy));
}

TEST(WorldLegacy, TheReviverBanishesALegacyAndRevivesTwoThatCannotAttack) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kReviver);
  Card a = board.Place(me, LOCATION_GRAVE);
  Card b = board.Place(me, LOCATION_GRAVE);
  // A card that is not World Legacy cannot pay the cost, so the Trap is refused until the next one
  // arrives.
  board.Place(me, LOCATION_HAND, {});
  EXPECT_FALSE(board.CanActivate(trap));
  Card paid = board.Place(me, LOCATION_HAND, Legacy());
  board.Activate(trap).Choose({a, b}).Resolve();
  EXPECT_TRUE(paid.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(a.IsLocation(LOCATION_MZONE) && b.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanAttack(a));
  // The first EndTurn ends this turn and the second the opponent's. Back in the player's own turn,
  // the ban on attacking has run out.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanAttack(a));
}

// Paid from the field it frees the zone it needs; with one free zone at resolution one comes back.
TEST(WorldLegacy, TheReviverCountsTheZonesItFrees) {
  Board board;
  board.Fill(me, LOCATION_MZONE, 3);
  Card trap = board.Place(me, LOCATION_SZONE, kReviver);
  Card field = board.Place(me, LOCATION_MZONE, Legacy());
  Card a = board.Place(me, LOCATION_GRAVE);
  Card b = board.Place(me, LOCATION_GRAVE);
  // Three fillers and the World Legacy monster leave one free zone, and banishing that monster
  // makes it two, so two targets are allowed. The monster placed meanwhile takes one of the zones,
  // and the last Choose picks which target still comes back.
  board.Activate(trap)
      .Choose({a, b})
      .Meanwhile([&] { board.Place(me, LOCATION_MZONE); })
      .Choose({b})
      .Resolve();
  EXPECT_TRUE(field.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(b.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(a.IsLocation(LOCATION_GRAVE));

  // Put under the one-at-a-time rule meanwhile, it summons neither.
  Board spirit;
  Card late = spirit.Place(me, LOCATION_SZONE, kReviver);
  spirit.Place(me, LOCATION_HAND, Legacy());
  Group two = spirit.Fill(me, LOCATION_GRAVE, 2);
  spirit.Activate(late)
      .Choose(two)
      .Meanwhile([&] { spirit.Affect(me, CARD_BLUEEYES_SPIRIT); })
      .Resolve();
  EXPECT_EQ(two.FilterCount([](Card c) { return c.IsLocation(LOCATION_GRAVE); }), 2);

  Board extra;
  extra.Fill(me, LOCATION_MZONE, 4);
  Card copy = extra.Place(me, LOCATION_SZONE, kReviver);
  // This monster could pay the cost, but it stands in an Extra Monster Zone. Banishing it frees no
  // Main Monster Zone, so one remains for two monsters and the activation is refused.
  extra.Place(me, LOCATION_EMZONE, Legacy(TYPE_LINK | TYPE_EFFECT), {.sequence = 0});
  extra.Fill(me, LOCATION_GRAVE, 2);
  EXPECT_FALSE(extra.CanActivate(copy));
}

TEST(WorldLegacy, TheGuardSearchesOncePerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, kGuard);
  Card second = board.Place(me, LOCATION_MZONE, kGuard);
  // Two Traps, so that one is still in the Deck when the second Guard is Tributed and its silence
  // comes from the limit.
  board.Fill(me, LOCATION_DECK, 2, Legacy(TYPE_TRAP));
  board.Tribute(me, first).Trigger(first).ChooseAny().Resolve();
  board.Tribute(me, second).NeverOffering(second).Resolve();
}

TEST(WorldLegacy, TheGuardSummonsItselfWhereALinkPoints) {
  Board board;
  Card guard = board.Place(me, LOCATION_HAND, kGuard);
  EXPECT_FALSE(board.CanSpecialSummon(guard));
  board.Place(me, LOCATION_EMZONE,
              {.type = TYPE_LINK | TYPE_EFFECT,
               .level = 2,
               .markers = LINK_MARKER_BOTTOM_LEFT | LINK_MARKER_BOTTOM_RIGHT},
              {.sequence = 0});
  board.SpecialSummon(guard).Resolve();
  // From the left Extra Monster Zone the two lower arrows point to Main Monster Zones 0 and 2, and
  // the Guard takes zone 0. Zone 2 stays free and pointed to, so the next copy is refused for the
  // limit and not for want of a zone.
  EXPECT_EQ(guard.GetSequence(), 0);
  EXPECT_TRUE(guard.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_FALSE(board.CanSpecialSummon(board.Place(me, LOCATION_HAND, kGuard)));
}

// It answers any monster summoned from the Extra Deck that activates on the field, the player's
// own included, and searches once it was Normal Summoned and Tributed.
TEST(WorldLegacy, TheGuardNegatesExtraDeckMonstersAndSearchesWhenTributed) {
  Board board;
  Card guard = board.Place(me, LOCATION_HAND, kGuard);
  Card wanted = board.Place(me, LOCATION_DECK, Legacy(TYPE_SPELL));
  board.Place(me, LOCATION_DECK, Legacy());
  board.Summon(guard).Resolve();
  Card foe = ExtraQuick(board, opponent);
  // The empty effect only opens a chain for the others to join. The Guard Tributes itself to
  // answer the monster, and that Tribute triggers its search once the chain is done. The World
  // Legacy card without a Spell or Trap type is not offered.
  board.Do(me, [](const Call&) {})
      .Respond(foe)
      .Respond(guard)
      .Trigger(guard)
      .Offering({wanted})
      .Choose({wanted})
      .Resolve();
  EXPECT_TRUE(foe.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));

  Card second = board.Place(me, LOCATION_MZONE, kGuard, {.summoned = SUMMON_TYPE_SPECIAL});
  Card own = ExtraQuick(board, me);
  // No search is scripted after this Tribute: the copy is marked as Special Summoned, and the one
  // World Legacy Spell of the Deck is already in the hand.
  board.Do(opponent, [](const Call&) {}).Respond(own).Respond(second).Resolve();
  EXPECT_TRUE(own.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 8000);

  Card third = board.Place(me, LOCATION_MZONE, kGuard);
  Card plain = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Quick(plain, LOCATION_MZONE).Does(action::Recover(100)).Register();
  // The second Guard could negate in the same turn as the first, so no limit silences this one.
  // The monster it sees simply does not come from the Extra Deck.
  board.Do(me, [](const Call&) {}).Respond(plain).NeverOffering(third).Resolve();
}

// Activated with a recoverable card and a yes, it takes one back; then it negates the opponent's
// Traps in the columns of Mekk-Knight monsters, not the player's own.
TEST(WorldLegacy, TheRecoveryReturnsABanishedCardAndNegatesTrapsInMekkKnightColumns) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kRecovery);
  Card knight = board.Place(me, LOCATION_REMOVED, {.setcodes = {SET_MEKK_KNIGHT}});
  board.Place(me, LOCATION_REMOVED, {.setcodes = {SET_MEKK_KNIGHT}}, {.position = POS_FACEDOWN});
  board.Activate(trap).Yes().Choose({knight}).Resolve();
  EXPECT_TRUE(knight.IsLocation(LOCATION_HAND));
  // The Trap has to remain on the field, as the negation tested next is its lasting effect.
  EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE));

  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_MEKK_KNIGHT}}, {.sequence = 4});
  Card theirs = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
  Card aside = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
  Card mine = board.PlaceQuick(me, TYPE_TRAP, action::Recover(100));
  // The players' zones are numbered from opposite ends, so the Mekk-Knight in zone 4 shares a
  // column with the opponent's zone 0. The assertion secures that position; the Trap beside it is
  // in another column and gains its 100.
  ASSERT_EQ(theirs.GetSequence(), 0);
  board.Do(me, [](const Call&) {}).Respond(theirs).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  board.Do(me, [](const Call&) {}).Respond(aside).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  board.Do(opponent, [](const Call&) {}).Respond(mine).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8100);
}

// The Mekk-Knight monster must stand in the column as the Trap effect resolves, and a Trap effect
// used from the Graveyard stands in no column.
TEST(WorldLegacy, TheRecoveryJudgesTheColumnAsTheTrapResolves) {
  Board board;
  board.Place(me, LOCATION_SZONE, kRecovery, {.position = POS_FACEUP});
  Card grave = board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_TRAP});
  Quick(grave, LOCATION_GRAVE).Does(action::Recover(100)).Register();
  // The card's index in the Graveyard equals the zone number of the Mekk-Knight's column. A check
  // that compared numbers without looking at the location would wrongly negate it.
  ASSERT_EQ(grave.GetSequence(), 0);
  Card knight = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_MEKK_KNIGHT}}, {.sequence = 4});
  Card theirs = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
  ASSERT_EQ(theirs.GetSequence(), 0);
  Card away = board.PlaceQuick(me, TYPE_TRAP, {.operation = [knight](const Call&) {
                                 Duel::SendtoGrave(knight, REASON_EFFECT);
                               }});
  // The chain resolves backwards: the last Trap removes the Mekk-Knight first, so the opponent's
  // Trap finds its column empty and gains 100, although the monster stood there when it was
  // activated.
  board.Do(me, [](const Call&) {}).Respond(theirs).Respond(away).Resolve();
  EXPECT_TRUE(knight.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8100);

  // A new Mekk-Knight restores the column, so the gain to 8200 shows that the Graveyard effect
  // escapes by its location.
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_MEKK_KNIGHT}}, {.sequence = 4});
  board.Do(me, [](const Call&) {}).Respond(grave).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8200);
}

TEST(WorldLegacy, TheRecoveryReturnsNothingOnceItHasLeft) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kRecovery);
  Card knight = board.Place(me, LOCATION_REMOVED, {.setcodes = {SET_MEKK_KNIGHT}});
  // The card is already chosen when the Trap is destroyed, so the return depends on the Trap still
  // being there at resolution.
  board.Activate(trap)
      .Yes()
      .Choose({knight})
      .Meanwhile([&] { Duel::Destroy(trap, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(knight.IsLocation(LOCATION_REMOVED));
}

TEST(WorldLegacy, TheRecoveryAsksNothingWithoutABanishedCard) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kRecovery);
  // A banished Mekk-Knight Spell does not qualify for the return, so the script has no Yes: the
  // Trap is activated without a question and stays on the field.
  board.Place(me, LOCATION_REMOVED, {.type = TYPE_SPELL, .setcodes = {SET_MEKK_KNIGHT}});
  board.Activate(trap).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE));
}

// The Guard's search is declared for no player: here it is the opponent's.
TEST(WorldLegacy, TheGuardsSearchIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card guard = board.Place(opponent, LOCATION_MZONE, kGuard);
  board.Fill(opponent, LOCATION_DECK, 2, Legacy(TYPE_TRAP));
  // The declaration must read PLAYER_0 although the opponent is the one searching, so naming the
  // actual user would fail here. Either of the two Traps will do for the pick.
  board.Tribute(opponent, guard)
      .Trigger(guard)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .ChooseAny()
      .Resolve();
}

}  // namespace
